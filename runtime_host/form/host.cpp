// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form/host.h"

#include "accessibility/focused_text_events.h"
#include "accessibility/form_accessibility.h"
#include "form/form_window.h"
#include "platform/destroyed_window_watch.h"
#include "platform/end_at_once.h"
#include "reporting/failure.h"
#include "reporting/failure_message.h"
#include "reporting/translations.h"
#include "widgets/length_bound.h"
#include "widgets/picture_box.h"
#include "widgets/refusal_notice.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// Thrown by the event pump to unwind the procedures under way once the program is ending or a
// failure was found; it is no failure of its own and is never reported.
struct Unwinding
{
};

} // namespace

Host::Host(const FormDefinition& form)
    : form(form), formWindow(std::make_unique<FormWindow>(form, [this] { end(); })),
      failureMessage(std::make_unique<FailureMessage>(*formWindow)),
      destroyedWindowWatch(std::make_unique<DestroyedWindowWatch>(
          [this](quintptr window) { windowDestroyed(window); }))
{
    passTextEventsOfTheFocusOnly();
    for (const ControlDefinition& definition : form.controls)
        if (definition.kind == ControlKind::TextBox)
            holdToLongestText(formWindow->controlOfKind<QLineEdit>(definition.name));
    for (const Announcement& announcement : form.announcements)
        if (announcement.when != Moment::procedureEnds)
            watchMotion(announcement);
}

Host::~Host() = default;

void Host::watchMotion(const Announcement& announcement)
{
    const auto& picture = formWindow->controlOfKind<PictureBox>(announcement.control);
    auto watched = std::ranges::find(watchedMotions, &picture, &WatchedMotion::picture);
    if (watched == watchedMotions.end())
        watched = watchedMotions.insert(watchedMotions.end(), WatchedMotion{.picture = &picture});
    if (announcement.when == Moment::startsToMoveInSight)
        watched->announcedAsItStartsToMove = announcement.text;
    else
        watched->announcedAsItLeavesSight = announcement.text;
}

void Host::holdToLongestText(QLineEdit& box)
{
    // Reported once the box has undone the edit, not from inside its handling of it.
    new LengthBound(box, TextBox::longestText, [this, &box] {
        QMetaObject::invokeMethod(
            &box,
            [this, &box] {
                report({tooLongForTheBox(sentencesAbout(box), TextBox::longestText), &box,
                        ReportKind::RefusedEdit});
            },
            Qt::QueuedConnection);
    });
}

Label Host::label(std::string_view name) const
{
    return Label(formWindow->controlOfKind<QLabel>(name), formWindow->controlDescribedBy(name));
}

TextBox Host::textBox(std::string_view name)
{
    return TextBox(*this, formWindow->controlOfKind<QLineEdit>(name));
}

CommandButton Host::commandButton(std::string_view name)
{
    return CommandButton(*this, formWindow->controlOfKind<QPushButton>(name));
}

Image Host::image(std::string_view name) const
{
    return Image(*this, formWindow->controlOfKind<PictureBox>(name));
}

QWidget& Host::window() const
{
    return *formWindow;
}

ControlSentences Host::sentencesAbout(const QWidget& control) const
{
    return {.formName = form.name,
            .formsOwn = form.messages,
            .control = control,
            .labelCaption = formWindow->labelCaptionOf(control)};
}

QString Host::translated(std::string_view formText) const
{
    return translatedFormText(form.name, formText);
}

void Host::show()
{
    formWindow->show();
    formWindow->focusFirstControl();
}

std::function<void()> Host::bind(const QWidget& control, Procedure procedure)
{
    Binding& binding = bindings.emplace_back(Binding{.procedure = std::move(procedure)});
    for (const Announcement& announcement : form.announcements)
        if (announcement.when == Moment::procedureEnds &&
            control.objectName().toStdString() == announcement.control)
            binding.announcedAsItEnds = announcement.text;
    return [this, &binding] { run(binding); };
}

void Host::run(Binding& binding)
{
    if (ended || failureToReport || binding.runsUnderWay == maxNestedRuns)
        return;

    // Only the outermost run is announced: a nested one changes nothing a listener would miss.
    const bool outermost = binding.runsUnderWay == 0;
    if (procedureDepth == 0)
        for (WatchedMotion& motion : watchedMotions) {
            motion.topAfterLastPump = motion.picture->top();
            motion.heardMoving = false;
        }
    // Its moves are shown at the display's pace, however fast its steps run.
    if (procedureDepth == 0)
        formWindow->framePacing().startPacing();
    ++procedureDepth;
    ++binding.runsUnderWay;
    bool ranToItsEnd = false;
    try {
        binding.procedure();
        ranToItsEnd = true;
    } catch (const Unwinding&) {
    } catch (const Failure& failure) {
        failureToReport = Report{failure.message(), failure.concerns()};
    } catch (const std::exception& failure) {
        failureToReport = Report{QString::fromUtf8(failure.what()), nullptr};
    }
    --binding.runsUnderWay;
    --procedureDepth;
    // Its last steps' moves may be waiting for a frame: they are shown now.
    if (procedureDepth == 0)
        formWindow->framePacing().stopPacing();
    // cppcheck-suppress knownConditionTrueFalse ; the procedure may have ended the program
    if (outermost && ranToItsEnd && !ended && !failureToReport)
        announce(binding.announcedAsItEnds);

    // Report once every procedure under way has stopped, so that no message opens inside a
    // procedure's event pump.
    if (procedureDepth == 0 && failureToReport) {
        const Report failure = *std::exchange(failureToReport, std::nullopt);
        // cppcheck-suppress knownConditionTrueFalse ; the procedure may have ended the program
        if (!ended)
            report(failure);
    }
}

void Host::pumpEvents()
{
    announceMotion();
    QCoreApplication::processEvents();
    // Qt's own quit does not stop a loop that calls processEvents(): the end is ours to enforce.
    if (ended || failureToReport)
        throw Unwinding{};
    // What the procedures run from the pump did to a picture, such as Start putting the rocket
    // back on its pad, is no motion.
    for (WatchedMotion& motion : watchedMotions)
        motion.topAfterLastPump = motion.picture->top();
}

void Host::announceMotion()
{
    for (WatchedMotion& motion : watchedMotions) {
        if (motion.picture->top() == motion.topAfterLastPump) {
            motion.heardMoving = false; // held: moving again is starting again
            continue;
        }
        const bool inSight = motion.picture->areaAsSet().intersects(formWindow->rect());
        if (inSight && !motion.heardMoving) {
            announce(motion.announcedAsItStartsToMove);
            motion.heardMoving = true;
        } else if (!inSight && motion.heardMoving) {
            announce(motion.announcedAsItLeavesSight);
            motion.heardMoving = false;
        }
    }
}

void Host::end()
{
    if (ended)
        return;
    ended = true;
    endAtOnceWhereTakingWindowsDownIsUnsafe(0);
    failureMessage->close();
    refusalNotice.reset();
    formWindow->hide();
    QCoreApplication::exit(0);
}

void Host::setAnnouncer(Announcer replacement)
{
    announcer = std::move(replacement);
}

void Host::announce(std::string_view formText) const
{
    if (!formText.empty())
        announceText(translated(formText));
}

void Host::announceText(const QString& message) const
{
    if (announcer) {
        announcer(message);
        return;
    }
    // Without a screen reader listening there is nothing to do, and no interface is created.
    if (!QAccessible::isActive())
        return;
    auto* accessible =
        dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(formWindow.get()));
    if (accessible)
        accessible->announce(message);
}

void Host::setFailureReporter(FailureReporter reporter)
{
    failureReporter = std::move(reporter);
}

void Host::report(const Report& report)
{
    if (ended)
        return;
    if (failureReporter) {
        failureReporter(report.message);
    } else if (report.kind == ReportKind::RefusedEdit) {
        // The person is typing: told beside the box, and by a screen reader wherever the focus is.
        auto* box = qobject_cast<QLineEdit*>(report.concerns.data());
        if (!box)
            return;
        if (!refusalNotice)
            refusalNotice = std::make_unique<RefusalNotice>(*formWindow);
        refusalNotice->tell(*box, report.message);
        // Each time: a refused key not told of sounds typed. The next key cuts the telling short.
        announceText(report.message);
    } else {
        failureMessage->show(report.message, report.concerns);
    }
}

void Host::windowDestroyed(quintptr window)
{
    if (window == formWindow->internalWinId())
        end();
    else
        failureMessage->windowDestroyed(window);
}
