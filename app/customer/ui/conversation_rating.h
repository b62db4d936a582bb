#pragma once

// The customer's rating of a conversation, under the conversation's header:
// a thumb up and "Customer rating: good" for a score of 1, else a red thumb
// down and "Customer rating: bad", then the customer's comment (selectable
// plain text) when there is one.

#include "foundation/i18n/i18n.h"

#include <QJsonObject>
#include <QWidget>

class QLabel;
class QuorIconView;
class QuorLabel;

struct ConversationRatingRecord;

class ConversationRating : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // rating: the conversation state's "rating" object ("score", "comment").
    explicit ConversationRating(const QJsonObject &rating, QWidget *parent = nullptr);

    bool good() const { return good_; }
    QString ratingText() const;
    // The comment as shown; empty when there is none.
    QString comment() const;

protected:
    void retranslate() override;

private:
    // Read once, then shown.
    ConversationRating(const ConversationRatingRecord &rating, QWidget *parent);

    bool good_;
    QuorIconView *icon_;
    QuorLabel *text_;
    QLabel *comment_;
};
