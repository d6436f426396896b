// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "host.h"

#include "caption_label.h"
#include "destroyed_window_watch.h"
#include "display_connection.h"
#include "failure.h"
#include "form_accessibility.h"
#include "picture_box.h"
#include "twips.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QValidator>

#include <algorithm>
#include <vector>

namespace {

// Thrown by the event pump to unwind the procedures under way once the program is ending or a
// failure was found; it is no failure of its own and is never reported.
struct Unwinding
{
};

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString translated(std::string_view context, std::string_view text)
{
    return QCoreApplication::translate(std::string(context).c_str(), std::string(text).c_str());
}

QString tooLongForTheBox(const QLineEdit& box)
{
    //: %1 is the box's name, %2 the most characters it holds.
    return QCoreApplication::translate("Host", "The %1 box holds at most %2 characters. The text "
                                               "was not entered.")
        //: What a message calls a text box that has no name of its own.
        .arg(nameInMessage(box, QCoreApplication::translate("Host", "text")),
             QLocale().toString(TextBox::longestText));
}

// Holds a text box to TextBox::longestText characters. The box itself cuts what comes in at its
// maximum length, set one beyond, so that a paste of any size costs no more than reading it off
// the clipboard; the cut text, still too long, is refused here, and the box undoes the whole edit.
class LengthBound : public QValidator
{
public:
    LengthBound(QLineEdit& box, std::function<void()> refused)
        : QValidator(&box), refused(std::move(refused))
    {
        box.setMaxLength(TextBox::longestText + 1);
        box.setValidator(this);
    }

    State validate(QString& text, int& /*position*/) const override
    {
        if (text.size() <= TextBox::longestText)
            return Acceptable;
        refused();
        return Invalid;
    }

private:
    std::function<void()> refused;
};

} // namespace

class FormWindow : public QWidget
{
public:
    explicit FormWindow(Host& host) : host(host) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        host.end();
    }

private:
    Host& host;
};

namespace {

QAccessibleInterface* accessibleFormWindow(const QString&, QObject* object)
{
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new FormAccessible(window) : nullptr;
}

// Makes a button a cancel button: Esc clicks it wherever the focus is in its window. The key is
// the button's own shortcut, so that screen readers find it as the key binding of its press;
// the click comes at once, where a button's shortcut would first take the focus and animate.
class CancelKey : public QObject
{
public:
    explicit CancelKey(QPushButton& button) : QObject(&button), button(button)
    {
        button.setShortcut(QKeySequence(Qt::Key_Escape));
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &button || event->type() != QEvent::Shortcut)
            return false;
        button.click();
        return true;
    }

private:
    QPushButton& button;
};

QWidget& createControl(const ControlDefinition& definition, std::string_view formName,
                       QWidget& window)
{
    const QString text = toQString(definition.text);
    QWidget* control = nullptr;
    switch (definition.kind) {
    case ControlKind::Label:
        control = new CaptionLabel(text, window);
        break;
    case ControlKind::TextBox:
        control = new QLineEdit(text, &window);
        break;
    case ControlKind::CommandButton:
        control = new QPushButton(text, &window);
        break;
    case ControlKind::Image: {
        auto* picture = new PictureBox(text, window);
        picture->setTop(static_cast<float>(definition.top));
        control = picture;
        break;
    }
    }
    control->setObjectName(toQString(definition.name));
    if (!definition.accessibleName.empty())
        control->setAccessibleName(translated(formName, definition.accessibleName));
    control->setGeometry(twipsToPixels(definition.left), twipsToPixels(definition.top),
                         twipsToPixels(definition.width), twipsToPixels(definition.height));
    control->setVisible(definition.state.visible);
    control->setEnabled(definition.state.enabled);
    if (!definition.tabIndex)
        control->setFocusPolicy(Qt::NoFocus);
    return *control;
}

std::vector<const ControlDefinition*> inTabOrder(std::span<const ControlDefinition> controls)
{
    std::vector<const ControlDefinition*> order;
    for (const ControlDefinition& control : controls)
        if (control.tabIndex)
            order.push_back(&control);
    std::ranges::sort(order, {}, [](const ControlDefinition* control) { return *control->tabIndex; });
    return order;
}

} // namespace

Host::Host(const FormDefinition& form)
    : form(form), formWindow(std::make_unique<FormWindow>(*this)),
      destroyedWindowWatch(std::make_unique<DestroyedWindowWatch>(
          [this](quintptr window) { windowDestroyed(window); }))
{
    QAccessible::installFactory(accessibleFormWindow); // once: it is not installed twice
    formWindow->setObjectName(toQString(form.name));
    formWindow->setWindowTitle(toQString(form.caption));
    formWindow->setWindowIcon(QIcon(toQString(form.icon)));
    formWindow->resize(twipsToPixels(form.clientWidth), twipsToPixels(form.clientHeight));

    for (const ControlDefinition& definition : form.controls) {
        QWidget& created = createControl(definition, form.name, *formWindow);
        if (definition.kind == ControlKind::TextBox)
            holdToLongestText(static_cast<QLineEdit&>(created));
    }
    for (const std::string_view name : form.stacking)
        control(name).raise();

    for (const ControlDefinition* definition : inTabOrder(form.controls)) {
        QWidget& next = control(definition->name);
        if (!tabOrder.empty())
            QWidget::setTabOrder(tabOrder.back(), &next);
        tabOrder.push_back(&next);
    }

    // A plain window has no cancel button of its own.
    if (!form.cancelButton.empty())
        new CancelKey(controlOfKind<QPushButton>(form.cancelButton));

    for (const ControlRelation& relation : form.relations) {
        auto& from = controlOfKind<QLabel>(relation.from);
        QWidget& to = control(relation.to);
        if (relation.relation == Relation::labels)
            from.setBuddy(&to); // what Qt reports as the label of the control
        else
            to.setAccessibleDescription(from.text());
    }
}

Host::~Host() = default;

void Host::holdToLongestText(QLineEdit& box)
{
    // Reported once the box has undone the edit, not from inside its handling of it.
    new LengthBound(box, [this, &box] {
        QMetaObject::invokeMethod(
            &box, [this, &box] { report({tooLongForTheBox(box), &box, ReportKind::RefusedEdit}); },
            Qt::QueuedConnection);
    });
}

QWidget& Host::control(std::string_view name) const
{
    auto* found = formWindow->findChild<QWidget*>(toQString(name), Qt::FindDirectChildrenOnly);
    if (!found)
        throw std::logic_error("the form has no control named " + std::string(name));
    return *found;
}

template <typename Widget>
Widget& Host::controlOfKind(std::string_view name) const
{
    auto* widget = dynamic_cast<Widget*>(&control(name));
    if (!widget)
        throw std::logic_error("the control " + std::string(name) + " is of another kind");
    return *widget;
}

Label Host::label(std::string_view name) const
{
    return Label(controlOfKind<QLabel>(name), describedBy(name));
}

QWidget* Host::describedBy(std::string_view label) const
{
    const auto describes = [label](const ControlRelation& relation) {
        return relation.from == label && relation.relation == Relation::describes;
    };
    const auto found = std::ranges::find_if(form.relations, describes);
    return found == form.relations.end() ? nullptr : &control(found->to);
}

TextBox Host::textBox(std::string_view name)
{
    return TextBox(*this, controlOfKind<QLineEdit>(name));
}

CommandButton Host::commandButton(std::string_view name)
{
    return CommandButton(*this, controlOfKind<QPushButton>(name));
}

Image Host::image(std::string_view name) const
{
    return Image(controlOfKind<PictureBox>(name));
}

QWidget& Host::window() const
{
    return *formWindow;
}

void Host::show()
{
    formWindow->show();
    const auto canTakeFocus = [](const QWidget* control) {
        return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisible();
    };
    if (const auto first = std::ranges::find_if(tabOrder, canTakeFocus); first != tabOrder.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

std::function<void()> Host::bind(const QWidget& control, Procedure procedure)
{
    Binding& binding = bindings.emplace_back(Binding{.procedure = std::move(procedure)});
    for (const Announcement& announcement : form.announcements) {
        if (toQString(announcement.control) != control.objectName())
            continue;
        if (announcement.when == RunMoment::startsToRunLong)
            binding.announcedAsItRunsLong = announcement.text;
        else
            binding.announcedAsItEnds = announcement.text;
    }
    return [this, &binding] { run(binding); };
}

void Host::run(Binding& binding)
{
    if (ended || failureToReport || binding.runsUnderWay == maxNestedRuns)
        return;

    // Only the outermost run is announced: a nested one changes nothing a listener would miss.
    const bool outermost = binding.runsUnderWay == 0;
    if (outermost && !binding.announcedAsItRunsLong.empty())
        startingToRunLong = &binding;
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
    if (startingToRunLong == &binding)
        startingToRunLong = nullptr;
    if (outermost && ranToItsEnd && !ended && !failureToReport)
        announce(binding.announcedAsItEnds);

    // Report once every procedure under way has stopped, so that no modal message opens inside
    // a procedure's event pump.
    if (procedureDepth == 0 && failureToReport) {
        const Report failure = *std::exchange(failureToReport, std::nullopt);
        // cppcheck-suppress knownConditionTrueFalse ; the procedure may have ended the program
        if (!ended)
            report(failure);
    }
}

void Host::pumpEvents()
{
    if (startingToRunLong)
        announce(std::exchange(startingToRunLong, nullptr)->announcedAsItRunsLong);
    QCoreApplication::processEvents();
    // Qt's own quit does not stop a loop that calls processEvents(): the end is ours to enforce.
    if (ended || failureToReport)
        throw Unwinding{};
}

void Host::end()
{
    if (ended)
        return;
    ended = true;
    endAtOnceOnWayland(0);
    closeMessage();
    formWindow->hide();
    QCoreApplication::exit(0);
}

void Host::announce(std::string_view message) const
{
    // Without a screen reader listening there is nothing to do, and no interface is created.
    if (message.empty() || !QAccessible::isActive())
        return;
    auto* accessible =
        dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(formWindow.get()));
    if (accessible)
        accessible->announce(translated(form.name, message));
}

void Host::setFailureReporter(FailureReporter reporter)
{
    failureReporter = std::move(reporter);
}

void Host::report(const Report& report)
{
    if (ended)
        return;
    if (failureReporter)
        failureReporter(report.message);
    else
        showMessage(report);
}

// A message that runs no event loop of its own and blocks no window: whatever happens to it, the
// form goes on answering. One is shown at a time; a later report takes the place of an earlier.
void Host::showMessage(const Report& report)
{
    closeMessage();
    const QMessageBox::Icon icon =
        report.kind == ReportKind::Failure ? QMessageBox::Critical : QMessageBox::Warning;
    message = new QMessageBox(icon, formWindow->windowTitle(), report.message, QMessageBox::Ok,
                              formWindow.get());
    message->setWindowModality(Qt::NonModal);
    messageConcerns = report.concerns;
    QObject::connect(message, &QMessageBox::finished, formWindow.get(), [this] {
        message->deleteLater();
        focusAfterMessage(messageConcerns);
    });
    message->show();
    message->activateWindow();
}

void Host::focusAfterMessage(QWidget* concerned)
{
    formWindow->activateWindow();
    if (!concerned || !concerned->isVisible() || !concerned->isEnabled() ||
        !(concerned->focusPolicy() & Qt::TabFocus))
        return;
    concerned->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(concerned))
        box->selectAll(); // so that typing replaces what was wrong
}

void Host::windowDestroyed(quintptr window)
{
    if (window == formWindow->internalWinId()) {
        end();
    } else if (message && window == message->internalWinId()) {
        closeMessage();
        focusAfterMessage(messageConcerns);
    }
}

// Closes the message shown, if any, with none of the focus moves that its dismissal makes.
void Host::closeMessage()
{
    if (!message)
        return;
    QObject::disconnect(message, nullptr, formWindow.get(), nullptr);
    delete message;
}
