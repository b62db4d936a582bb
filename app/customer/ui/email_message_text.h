#pragma once

// The body of one e-mail message: plain text with its links, the quoted
// earlier mail and the signature folded away behind a quiet "Show quote and
// signature" button ("Hide quote and signature" once shown). A new view
// starts folded. The painted thread decides the same fold with
// email_conversation::foldEmail and paints it itself.

#include "foundation/i18n/i18n.h"

#include <QWidget>

class QuorButton;
class MessageTextLabel;

class EmailMessageText : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // The body's text size in pixels; 14 when the caller gives none.
    static constexpr qreal kDefaultTextSize = 14;
    static constexpr qreal kDefaultLineHeight = 1.35;

    explicit EmailMessageText(QString body, QWidget *parent = nullptr, qreal pixelSize = kDefaultTextSize,
                              qreal lineHeight = kDefaultLineHeight);

    QString body() const { return body_; }
    bool foldable() const { return foldable_; }
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);
    // The text shown now.
    QString shownText() const;
    // The fold toggle; nothing when the body has nothing to fold.
    QuorButton *toggleButton() const { return toggle_; }

protected:
    void retranslate() override;

private:
    void render();

    QString body_;
    bool foldable_ = false;
    bool expanded_ = false;
    MessageTextLabel *text_;
    QuorButton *toggle_ = nullptr;
};
