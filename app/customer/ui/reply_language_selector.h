#pragma once

// The reply-language selector under the conversation header: "Automatic"
// (with the detected reply language's name when there is one), the fifteen
// reply languages, and a chosen code outside them labelled with itself. It
// shows the open conversation's translation ("manual_language", automatic
// when absent), is disabled while a message is being sent, and a choice
// sets the conversation's reply language through the composer.

#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/i18n/i18n.h"
#include "inbox/state/reply_translation.h"

#include <QPointer>
#include <QWidget>

class ComposerState;
class InboxState;
class OpenConversation;

class ReplyLanguageSelector : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit ReplyLanguageSelector(InboxState *state, QWidget *parent = nullptr);

    QuorSelect *select() const { return select_; }

    // The options for a translation, in order.
    static QuorSelect::Options optionsFor(const ReplyTranslation &translation);

protected:
    void retranslate() override;

private:
    void render();
    void choose(const QVariant &value);

    QPointer<OpenConversation> conversation_;
    QPointer<ComposerState> composer_;
    QuorSelect *select_;
};
