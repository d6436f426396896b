// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "controls.h"
#include "form_definition.h"

#include <QString>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class FormWindow;
class QWidget;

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

    // Ends the program at once: the window goes, no procedure takes another step.
    void end();
    bool hasEnded() const { return ended; }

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

    void run(Binding& binding);
    void reportFailure(const QString& message) const;
    void announce(std::string_view message) const;
    QWidget* describedBy(std::string_view label) const;
    QWidget& control(std::string_view name) const;
    template <typename Widget> Widget& controlOfKind(std::string_view name) const;

    const FormDefinition& form;
    std::unique_ptr<FormWindow> formWindow;
    std::vector<QWidget*> tabOrder; // labels among them, which never take the focus
    std::list<Binding> bindings; // a list: callers hold on to its elements
    FailureReporter failureReporter;
    int procedureDepth = 0;
    std::optional<QString> failureToReport; // set while the procedures under way unwind
    const Binding* startingToRunLong = nullptr; // announced at the next pump of events
    bool ended = false;
};
