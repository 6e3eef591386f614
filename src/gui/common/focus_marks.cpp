// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/focus_marks.h"

#include "appearance/focus_mark.h"
#include "gui/common/rgb_colour.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace tavrel {
namespace {

class FocusMarkedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A box being typed in, on its frame: the text keeps all its room.
        if (element == PE_PanelLineEdit && option->state.testFlag(State_HasFocus))
            drawFocusRing(painter, QRectF(option->rect).adjusted(1, 1, -1, -1),
                          focusMarkColour(option->palette, QPalette::Base, QPalette::Text, kFocusMarkContrast));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Where the style itself draws the focus: after a key moved it.
        const bool focused = option->state.testFlag(State_HasFocus) &&
                             option->state.testFlag(State_KeyboardFocusChange);
        if (element != CE_PushButtonBevel || !focused)
            return;
        // Styles shade a face around its Button colour: the highlight must
        // stand out from that with room to spare. Inside the outline, clear
        // of the caption.
        drawFocusRing(painter, QRectF(option->rect).adjusted(3, 3, -3, -3),
                      focusMarkColour(option->palette, QPalette::Button, QPalette::ButtonText, 4.5));
    }
};

}  // namespace

void drawFocusRing(QPainter* painter, const QRectF& rect, const QColor& colour)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(colour, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->restore();
}

void markFocus() { QApplication::setStyle(new FocusMarkedStyle(QApplication::style()->name())); }

QColor focusMarkColour(const QPalette& palette, QPalette::ColorRole ground, QPalette::ColorRole text, double wanted)
{
    return qColorOf(focusMarkOn(rgbOf(palette.color(ground)), rgbOf(palette.color(QPalette::Highlight)),
                                rgbOf(palette.color(text)), wanted));
}

}  // namespace tavrel
