/*
 * Lays out a page that keeps one card in the middle of a scroll area, and supplies the small
 * widgets placed in such a card. The page nests a scroll area, a content widget and the card;
 * callers add their controls to the card's own layout, which column() returns. The link button
 * overrides refreshLook() to put its accent colour over the base look.
 */
#include "foundation/ui/auth_card.h"

#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
namespace CardMetrics = QuorMetrics::AuthCard;
} // namespace

AuthCard::AuthCard(int maxWidth, QWidget *parent) : QWidget(parent)
{
    quorvia_style::setRole(this, QStringLiteral("page"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area only holds the form: Tab goes from the language button
    // straight to the form's first control (sign-in and account-flow screens).
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setAutoFillBackground(false);
    // Transparent through the application style sheet ("AuthCard QScrollArea"):
    // a style sheet of its own would be cascaded for every widget inside.
    outer->addWidget(scroll_);

    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(content);
    // The card keeps its own space below it.
    rows->setContentsMargins(CardMetrics::kPageMargin, CardMetrics::kPageMargin, CardMetrics::kPageMargin, 0);
    rows->setSpacing(0);
    // This stretch and its twin below the card share the spare height, which centres the card.
    // When the form is taller than the window they shrink to nothing and the page scrolls.
    rows->addStretch(1);
    auto *centre = new QHBoxLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addStretch(1);
    card_ = new QuorSection({}, content);
    card_->setObjectName(QStringLiteral("authCard"));
    card_->setPadding(CardMetrics::kPadding);
    card_->setMaximumWidth(maxWidth);
    card_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The large factor gives the card nearly all the width until its maximum stops it, and the
    // side stretches split the rest. With 820 pixels of room and a maximum of 420, 400 are left
    // over, 200 on each side.
    centre->addWidget(card_, 1000);
    centre->addStretch(1);
    rows->addLayout(centre);
    rows->addStretch(1);
    scroll_->setWidget(content);

    column_ = card_->contentLayout();
    column_->setSpacing(QuorMetrics::kSectionSpacing);
}

AuthLinkButton::AuthLinkButton(const QuorText &label, QuorAction onPressed, QWidget *parent)
    : QuorButton(label, QuorButtonKind::quiet, std::move(onPressed), parent)
{
    setPadding(CardMetrics::kLinkPadding);
    setMinimumButtonHeight(CardMetrics::kLinkHeight);
    labelWidget()->setWeight(QFont::Medium);
    // Called again here because the base constructor cannot reach this class's override, so the
    // accent colour would otherwise be missing at first.
    refreshLook();
}

void AuthLinkButton::refreshLook()
{
    QuorButton::refreshLook();
    // The base look is applied first and overwritten only while enabled, so a disabled link keeps
    // the colour the base class gave it.
    if (isEnabled()) {
        setProperty(quorvia_style::kForegroundProperty, QuorColors::accent());
        update();
    }
}

namespace auth_card {

QuorLabel *paragraph(const QuorText &text, qreal pixelSize, QuorColorRole role, bool centred, QWidget *parent)
{
    auto *label = new QuorLabel(text, pixelSize, QFont::Normal, role, parent);
    label->setMaxLines(0);
    label->setLineHeight(1.4);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

QWidget *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    quorvia_style::setRole(line, QStringLiteral("divider"));
    line->setFixedHeight(QuorMetrics::kHairline);
    return line;
}

} // namespace auth_card
