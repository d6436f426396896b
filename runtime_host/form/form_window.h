// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form/form_definition.h"
#include "widgets/frame_pacing.h"

#include <QWidget>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A form's window, built from its definition: its title and icon, its controls placed in pixels,
// stacked and in tab order, their accessible names in the user's language, Esc on its cancel
// button and the relations a screen reader follows between its controls. Closing it, by the
// window manager or the person, is the `closing` call's to handle.
class FormWindow : public QWidget
{
public:
    FormWindow(const FormDefinition& form, std::function<void()> closing);

    QWidget& control(std::string_view name) const;
    template <typename Widget> Widget& controlOfKind(std::string_view name) const;

    // The control whose accessible description the label's caption is, if any.
    QWidget* controlDescribedBy(std::string_view label) const;

    // The caption of the label that names the control, as the person sees it; empty if none does.
    QString labelCaptionOf(const QWidget& control) const;

    // Gives the focus to the first control in tab order that can take it.
    void focusFirstControl();

    FramePacing& framePacing() { return pacing; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const FormDefinition& form;
    std::function<void()> closing;
    FramePacing pacing{*this};
    std::vector<QWidget*> tabOrder; // labels among them, which never take the focus
};

template <typename Widget> Widget& FormWindow::controlOfKind(std::string_view name) const
{
    auto* widget = dynamic_cast<Widget*>(&control(name));
    if (!widget)
        throw std::logic_error("the control " + std::string(name) + " is of another kind");
    return *widget;
}
