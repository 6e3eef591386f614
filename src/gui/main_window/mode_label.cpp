// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window/mode_label.h"

#include <QAccessibleWidget>

#include "gui/common/accessible_interface.h"

namespace tavrel {
namespace {

// A label as Qt presents one (named by its text), with one action: the
// random number.
class AccessibleModeLabel : public QAccessibleWidget {
public:
    explicit AccessibleModeLabel(ModeLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    ModeLabel* label() const { return static_cast<ModeLabel*>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        // With no accessible name set, the label is named by its visible text.
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(kind);
    }

    // pressAction() is the only action offered; the description and key binding below answer only
    // for it.
    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionDescription(const QString& action) const override
    {
        return action == pressAction() ? QStringLiteral("Put a random number into the input box")
                                       : QAccessibleWidget::localizedActionDescription(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // The binding is only reported to assistive tools here; this method binds no key.
        return action == pressAction() ? QStringList{QStringLiteral("Ctrl+R")} : QStringList{};
    }
    void doAction(const QString& action) override
    {
        // The action emits the same signal as a double-click, so the window answers both alike.
        if (action == pressAction())
            emit label()->randomNumberAsked();
    }
};

}  // namespace

// The template arguments pair ModeLabel with AccessibleModeLabel as its accessible interface.
ModeLabel::ModeLabel(QWidget* parent) : QLabel(parent) { useAccessibleInterface<ModeLabel, AccessibleModeLabel>(); }

void ModeLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The label's own double-click handling runs first, then the signal is emitted.
    QLabel::mouseDoubleClickEvent(event);
    emit randomNumberAsked();
}

}  // namespace tavrel
