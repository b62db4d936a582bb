#pragma once

// The composer at the foot of an open conversation (once named the mobile
// composer), at every window width
// (only its outer margin follows the width, composerInset()). It shows what
// ComposerState holds and reports the operator's edits to it:
//
//  - a blocked customer in reply mode: the row "Customer blocked" with a
//    quiet "Internal note" that switches to note mode;
//  - an archived project: one read-only line, no field and no buttons;
//  - otherwise the rounded box (note colours in note mode): the edit banner
//    while a message is edited, the reopen hint of a resolved conversation,
//    the "Reply" / "Internal note" tabs, the reply-template shortcut button,
//    the upload line and the attachment chips, and the input row: attach,
//    reply tools, the text field and the send button.
//
// The view holds no state of its own: it follows ComposerState's changed()
// (everything), valueChanged() (the send and shortcut buttons) and
// valueReplaced() (the text the state put into the field), and takes or
// gives up the focus when asked. Enter sends (ComposerKeyboard), Shift+Enter
// breaks the line; Paste hands files to the attachments while no send runs
// and nothing is edited.

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/i18n.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class ComposerKeyboard;
class ComposerState;
class QProgressBar;
class QuorActionMenu;
class QuorFlowLayout;
class QVBoxLayout;

// The outer margin of the composer (left, right and bottom) in a window this
// wide: 12 from 600 up, else 8.
int composerInset(int windowWidth);

// The "Reply" / "Internal note" switch: a pill of two equal tabs. The current
// tab has the surface background and accent text, the other muted text. A
// tab (or Left/Right on a focused tab) calls the change callback with its
// value while the tabs react; when they do not, nothing happens. Each tab is
// announced as a page tab, selected or not.
class ConversationComposerTabs : public QWidget
{
    Q_OBJECT
public:
    explicit ConversationComposerTabs(QWidget *parent = nullptr);

    void setNoteMode(bool note);
    bool noteMode() const { return note_; }
    void setOnChanged(std::function<void(bool note)> onChanged) { onChanged_ = std::move(onChanged); }
    // Whether taps reach the change callback.
    void setReacting(bool reacting) { reacting_ = reacting; }
    bool reacting() const { return reacting_; }

    QuorButton *replyTab() const { return tabs_[0]; }
    QuorButton *noteTab() const { return tabs_[1]; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(bool note);

    bool note_ = false;
    bool reacting_ = true;
    std::function<void(bool)> onChanged_;
    QuorButton *tabs_[2];
};

// The composer's text field: reports its text, selection and the input
// method's composing range, grows from one line to four.
class ComposerField : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ComposerField(QWidget *parent = nullptr);

    // An input method composes now (its preedit text is open).
    bool composing() const { return !preedit_.isEmpty(); }
    QString preedit() const { return preedit_; }
    int preeditStart() const { return preeditStart_; }
    // The height for the text's line count (1 to 4 lines).
    int wantedHeight() const;
    // The text takes more than four lines.
    bool overflows() const;

Q_SIGNALS:
    // The composition opened, changed or closed.
    void composingChanged();
    void focusLost();

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString preedit_;
    int preeditStart_ = -1;
};

// The round 38 px send button: an upward arrow (a check mark while editing, a
// spinner while sending) on the accent colour, or on the note ink in note
// mode; muted when disabled.
class ComposerSendButton : public QuorButton
{
    Q_OBJECT
public:
    explicit ComposerSendButton(QWidget *parent = nullptr);

    enum class Glyph { send, save, spinner };
    void setLook(Glyph glyph, bool note);
    Glyph glyph() const { return glyph_; }
    bool noteLook() const { return note_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void runTimer();

    Glyph glyph_ = Glyph::send;
    bool note_ = false;
    int angle_ = 0;
    int timerId_ = 0;
};

class ConversationComposer : public QWidget, private LocaleUpdates, private StyleUpdates
{
    Q_OBJECT
public:
    explicit ConversationComposer(ComposerState *state, QWidget *parent = nullptr);
    ~ConversationComposer() override;

    ComposerState *state() const;
    ComposerField *field() const { return field_; }
    ConversationComposerTabs *tabs() const { return tabs_; }
    ComposerSendButton *sendButton() const { return send_; }
    QuorButton *attachButton() const { return attach_; }
    QuorActionMenu *replyTools() const { return tools_; }
    QuorButton *shortcutButton() const { return shortcut_; }
    QWidget *editBanner() const { return banner_; }
    QuorButton *cancelEditButton() const { return cancelEdit_; }
    QWidget *blockedRow() const { return blocked_; }
    QuorButton *blockedNoteButton() const { return blockedNote_; }
    QuorLabel *archivedLine() const { return archived_; }
    QuorLabel *reopenHint() const { return reopen_; }
    QWidget *box() const { return box_; }
    QuorLabel *uploadLine() const { return uploadLine_; }
    QuorLabel *attachmentErrorLine() const { return errorLine_; }
    QWidget *chips() const { return chips_; }
    // The outer margin now.
    int inset() const { return inset_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;
    void restyle() override;

private:
    void render();
    void renderValue();
    void renderChips();
    void takeValue();
    void reportValue();
    void applyInset();
    void fitField();
    void send();

    QPointer<ComposerState> state_;
    int inset_ = -1;
    bool applying_ = false; // the field is being set from the state
    QString lastText_;

    QVBoxLayout *outer_;
    QWidget *blocked_;
    QuorButton *blockedNote_;
    QuorLabel *archived_;
    QWidget *box_;
    QWidget *banner_;
    QuorButton *cancelEdit_;
    QuorLabel *reopen_;
    ConversationComposerTabs *tabs_;
    QuorButton *shortcut_;
    QWidget *status_;
    QuorLabel *uploadLine_;
    QProgressBar *progress_;
    QuorLabel *errorLine_;
    QWidget *chips_;
    QuorFlowLayout *chipFlow_;
    QStringList chipIds_;
    QuorButton *attach_;
    QuorActionMenu *tools_;
    ComposerField *field_;
    ComposerSendButton *send_;
    ComposerKeyboard *keyboard_;
};
