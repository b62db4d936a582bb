#pragma once

// Building blocks of the signed-out screens (sign-in, password reset): the
// page with one centred card that scrolls when the window is too low, and the
// accent-coloured text button those screens use for their links.

#include "foundation/design/quorvia_ui_forms.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

// The canvas-coloured page with one card in its middle, at most maxWidth
// wide (narrower windows get a narrower card). Everything added to column()
// stands in the card, stretched to its width.
class AuthCard : public QWidget
{
    Q_OBJECT
public:
    explicit AuthCard(int maxWidth, QWidget *parent = nullptr);

    QVBoxLayout *column() const { return column_; }
    QWidget *card() const { return card_; }
    QScrollArea *scrollArea() const { return scroll_; }

private:
    QScrollArea *scroll_;
    QuorSection *card_;
    QVBoxLayout *column_;
};

// A text button: no frame, the label in the accent colour (weight 500) while
// enabled, muted when disabled.
class AuthLinkButton : public QuorButton
{
    Q_OBJECT
public:
    explicit AuthLinkButton(const QuorText &label, QuorAction onPressed = {}, QWidget *parent = nullptr);

protected:
    void refreshLook() override;
};

namespace auth_card {
// A wrapping label for the signed-out screens, centred or left-aligned.
QuorLabel *paragraph(const QuorText &text, qreal pixelSize, QuorColorRole role, bool centred,
                     QWidget *parent = nullptr);
// A one-pixel line in the divider colour.
QWidget *divider(QWidget *parent = nullptr);
} // namespace auth_card
