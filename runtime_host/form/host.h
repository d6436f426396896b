// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form/controls.h"
#include "form/form_definition.h"
#include "reporting/failure_message.h"
#include "reporting/messages.h"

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
class PictureBox;
class RefusalNotice;
class QLineEdit;
class QWidget;

// Hosts one form: binds the procedures to its controls' events and runs them, pumps events for
// procedures that run long, announces what a screen reader would otherwise miss, routes the
// failures they meet to the person and ends the program.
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
    // Without one, the host shows a failure in a message beside the form that blocks nothing: the
    // form and its procedures go on, and closing the form or Quit end the program at once. Once
    // the person dismisses it, the control the report concerns gets the focus. A refused edit is
    // told in a tip beside the box and announced, with the keyboard and the box left as they were.
    using FailureReporter = std::function<void(const QString& message)>;
    void setFailureReporter(FailureReporter reporter);

    QWidget& window() const;

    // The call that runs the procedure for an event of the control, as the host runs every
    // procedure, with the announcements the definition gives for it.
    std::function<void()> bind(const QWidget& control, Procedure procedure);

    // The sentences of what the person is told about one of the form's controls.
    ControlSentences sentencesAbout(const QWidget& control) const;

    // Announcements go to screen readers, or to the function that tests set instead.
    using Announcer = std::function<void(const QString& message)>;
    void setAnnouncer(Announcer announcer);

private:
    struct Binding
    {
        Procedure procedure;
        std::string_view announcedAsItEnds = {};
        int runsUnderWay = 0;
    };

    // A picture whose motion is announced. It moves when a procedure changes its place between
    // two pumps of events; one that keeps its place from one pump to the next is held.
    struct WatchedMotion
    {
        const PictureBox* picture;
        std::string_view announcedAsItStartsToMove = {};
        std::string_view announcedAsItLeavesSight = {};
        float topAfterLastPump = 0;
        bool heardMoving = false; // it was announced moving in sight, and has not stopped since
    };

    // What a report tells the person: a failure, which stopped what was under way, or an edit
    // that was refused.
    enum class ReportKind { Failure, RefusedEdit };
    struct Report
    {
        QString message;
        QPointer<QWidget> concerns;
        ReportKind kind = ReportKind::Failure;
    };

    void run(Binding& binding);
    void report(const Report& report);
    void windowDestroyed(quintptr window);
    void holdToLongestText(QLineEdit& box);
    QString translated(std::string_view formText) const;
    void announce(std::string_view formText) const;
    void announceText(const QString& message) const;
    void watchMotion(const Announcement& announcement);
    void announceMotion();

    const FormDefinition& form;
    std::unique_ptr<FormWindow> formWindow;
    std::list<Binding> bindings; // a list: callers hold on to its elements
    FailureReporter failureReporter;
    Announcer announcer;
    std::unique_ptr<RefusalNotice> refusalNotice; // once an edit has been refused
    std::vector<WatchedMotion> watchedMotions;
    std::unique_ptr<FailureMessage> failureMessage;
    std::unique_ptr<DestroyedWindowWatch> destroyedWindowWatch;
    int procedureDepth = 0;
    std::optional<Report> failureToReport; // set while the procedures under way unwind
    bool ended = false;
};
