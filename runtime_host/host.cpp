#include "host.h"

#include "caption_label.h"
#include "failure.h"
#include "picture_box.h"
#include "twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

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

Host::Host(const FormDefinition& form) : formWindow(std::make_unique<FormWindow>(*this))
{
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

    if (!form.cancelButton.empty()) {
        // A plain window has no cancel button of its own; this shortcut fires wherever the focus is.
        auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), formWindow.get());
        QObject::connect(cancel, &QShortcut::activated, &controlOfKind<QPushButton>(form.cancelButton),
                         &QPushButton::click);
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
    return Label(controlOfKind<QLabel>(name));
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

std::function<void()> Host::bind(Procedure procedure)
{
    Binding& binding = bindings.emplace_back(Binding{.procedure = std::move(procedure)});
    return [this, &binding] { run(binding); };
}

void Host::run(Binding& binding)
{
    if (ended || failureToReport || binding.runsUnderWay == maxNestedRuns)
        return;

    ++procedureDepth;
    ++binding.runsUnderWay;
    try {
        binding.procedure();
    } catch (const Unwinding&) {
    } catch (const std::exception& failure) {
        failureToReport = QString::fromUtf8(failure.what());
    }
    --binding.runsUnderWay;
    --procedureDepth;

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
