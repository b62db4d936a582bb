/*
 * Builds the rating once, in the constructor, from a parsed record: thumb and verdict in a row,
 * the comment below. The verdict is fixed in good_, which picks the icon, its colour and the text,
 * and which retranslate() reads again. The text accessors read back from the labels, as the record
 * itself is not kept.
 */
#include "customer/ui/conversation_rating.h"

#include "customer/state/conversation_rating_record.h"

#include "customer/ui/conversation_parts_metrics.h"
#include "foundation/base/json_util.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Material glyphs "thumb_up" and "thumb_down".
constexpr QuorIcon kRatingThumbUp{0xe8dc};
constexpr QuorIcon kRatingThumbDown{0xe8db};

} // namespace

// The parsed record is a temporary that lasts only until the delegated constructor returns, so
// that constructor must copy whatever it needs.
ConversationRating::ConversationRating(const QJsonObject &json, QWidget *parent)
    : ConversationRating(ConversationRatingRecord::fromJson(json), parent)
{
}

ConversationRating::ConversationRating(const ConversationRatingRecord &rating, QWidget *parent)
    : QWidget(parent)
    , good_(rating.good)
{
    namespace M = ConversationPartsMetrics;
    setObjectName(QStringLiteral("conversationRating"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(M::kLinePadding);
    column->setSpacing(M::kLineGap);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(M::kIconGap);
    icon_ = new QuorIconView(good_ ? kRatingThumbUp : kRatingThumbDown, M::kIconSize,
                             good_ ? QuorColorRole::accent : QuorColorRole::danger, this);
    icon_->setObjectName(QStringLiteral("conversationRatingIcon"));
    row->addWidget(icon_);
    text_ = new QuorLabel(good_ ? QuorText("Customer rating: good") : QuorText("Customer rating: bad"),
                          QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::foreground, this);
    text_->setObjectName(QStringLiteral("conversationRatingText"));
    row->addWidget(text_, 1);
    column->addLayout(row);

    // A comment that is not a text counts as none.
    const QString &comment = rating.comment;
    comment_ = new QLabel(this);
    comment_->setObjectName(QStringLiteral("conversationRatingComment"));
    // By default QLabel guesses the format, and a comment such as "<b>ok</b>" would be rendered
    // instead of shown as typed.
    comment_->setTextFormat(Qt::PlainText);
    comment_->setWordWrap(true);
    comment_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    comment_->setFont(quorvia_style::font(QuorMetrics::kControlTextSize));
    comment_->setText(comment);
    comment_->setVisible(!comment.isEmpty());
    column->addWidget(comment_);
    // Gives the widget its first accessible name; later calls renew it.
    retranslate();
}

QString ConversationRating::ratingText() const
{
    return text_->text();
}

QString ConversationRating::comment() const
{
    // isHidden() tells whether this label itself was hidden; isVisible() would also be false while
    // the surrounding panel is not shown.
    return comment_->isHidden() ? QString() : comment_->text();
}

void ConversationRating::retranslate()
{
    setAccessibleName(i18n::t(good_ ? i18n::key("Customer rating: good") : i18n::key("Customer rating: bad")));
}
