// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "controls.h"
#include "form_definition.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class DestroyedWindowWatch;
class FormWindow;
class QLineEdit;
class QMessageBox;
class QWidget;

// How a message to the person names a control: as a screen reader does, by its accessible name,
// here in lower case to stand inside a sentence; a control without one by its kind.
QString nameInMessage(const QWidget& control, const QString& ofItsKind);

// Hosts one form: builds its window from the definition, runs the procedures bound to its
// controls' events, pumps events for procedures that run long, reports failures and ends the
// program.
class Host
{
public:
    // How often one procedure may run nested inside itself, as when a button that starts a long
    // procedure is clicked again while that procedure pumps events. Each nested run holds a stack
    // of Qt's event delivery frames; a click beyond this depth is ignored.
    static constexpr int maxNestedRuns = 32;

    explicit Host(const FormDefinition& form);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Label label(std::string_view name) const;
    TextBox textBox(std::string_view name);
    CommandButton commandButton(std::string_view name);
    Image image(std::string_view name) const;

    // Shows the window with the focus on the first control in tab order that can take it.
    void show();

    // Handles every pending window event, painting included, and the procedures they run. Once
    // a failure has been found or the program is ending, it does not return to the procedure.
    void pumpEvents();

    // Ends the program at once: the window goes, no procedure takes another step. On Wayland the
    // process ends here, its windows still up.
    void end();
    bool hasEnded() const { return ended; }

    // Failures and refused edits are reported through one function, which tests may replace.
    // Without one, the host shows a message beside the form that blocks nothing: the form and its
    // procedures go on, and closing the form or Quit end the program at once. Once the person
    // dismisses it, the control the report concerns gets the focus.
    using FailureReporter = std::function<void(const QString& message)>;
    void setFailureReporter(FailureReporter reporter);

    QWidget& window() const;

    // The call that runs the procedure for an event of the control, as the host runs every
    // procedure, with the announcements the definition gives for it.
    std::function<void()> bind(const QWidget& control, Procedure procedure);

private:
    struct Binding
    {
        Procedure procedure;
        std::string_view announcedAsItRunsLong = {};
        std::string_view announcedAsItEnds = {};
        int runsUnderWay = 0;
    };

    enum class ReportKind { Failure, RefusedEdit };
    struct Report
    {
        QString message;
        QPointer<QWidget> concerns;
        ReportKind kind = ReportKind::Failure;
    };

    void run(Binding& binding);
    void report(const Report& report);
    void showMessage(const Report& report);
    void closeMessage();
    void focusAfterMessage(QWidget* concerned);
    void windowDestroyed(quintptr window);
    void holdToLongestText(QLineEdit& box);
    void announce(std::string_view message) const;
    QWidget* describedBy(std::string_view label) const;
    QWidget& control(std::string_view name) const;
    template <typename Widget> Widget& controlOfKind(std::string_view name) const;

    const FormDefinition& form;
    std::unique_ptr<FormWindow> formWindow;
    std::vector<QWidget*> tabOrder; // labels among them, which never take the focus
    std::list<Binding> bindings; // a list: callers hold on to its elements
    FailureReporter failureReporter;
    QPointer<QMessageBox> message; // the one shown, if any
    QPointer<QWidget> messageConcerns;
    std::unique_ptr<DestroyedWindowWatch> destroyedWindowWatch;
    int procedureDepth = 0;
    std::optional<Report> failureToReport; // set while the procedures under way unwind
    const Binding* startingToRunLong = nullptr; // announced at the next pump of events
    bool ended = false;
};
