// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "host.h"

#include "caption_label.h"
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
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <limits>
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
    case ControlKind::TextBox: {
        auto* textBox = new QLineEdit(text, &window);
        textBox->setMaxLength(std::numeric_limits<int>::max()); // Qt's default cuts at 32767
        control = textBox;
        break;
    }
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

Host::Host(const FormDefinition& form) : form(form), formWindow(std::make_unique<FormWindow>(*this))
{
    QAccessible::installFactory(accessibleFormWindow); // once: it is not installed twice
    formWindow->setObjectName(toQString(form.name));
    formWindow->setWindowTitle(toQString(form.caption));
    formWindow->setWindowIcon(QIcon(toQString(form.icon)));
    formWindow->resize(twipsToPixels(form.clientWidth), twipsToPixels(form.clientHeight));

    for (const ControlDefinition& definition : form.controls)
        createControl(definition, form.name, *formWindow);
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
    } catch (const std::exception& failure) {
        failureToReport = QString::fromUtf8(failure.what());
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
        const QString message = *std::exchange(failureToReport, std::nullopt);
        // cppcheck-suppress knownConditionTrueFalse ; the procedure may have ended the program
        if (!ended)
            reportFailure(message);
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

void Host::reportFailure(const QString& message) const
{
    if (failureReporter) {
        failureReporter(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, formWindow->windowTitle(), message, QMessageBox::Ok,
                    formWindow.get());
    box.exec();
}
