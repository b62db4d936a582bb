#pragma once

// The composer under a team chat's thread: one row per pending attachment
// (its name and a button that removes it), then the attach button (a spinner
// while a file uploads), the message field ("Message to team", 1 to 4 lines,
// Enter sends, Shift+Enter breaks the line, a paste of files or an image
// attaches them) and the round Send button. TeamChatsPageState decides.

#include "foundation/i18n/i18n.h"
#include "inbox/base/chat_file.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class QuorButton;
class QuorField;
class QVBoxLayout;
class TeamChatsPageState;

class TeamChatComposer : public QWidget
{
    Q_OBJECT
public:
    // Makes a field a media paste region: while enabled() a paste hands the
    // clipboard's files (or image) to onFile, one at a time.
    using InstallPasteRegion = std::function<void(QObject *field, std::function<QCoro::Task<>(ChatFile)> onFile,
                                                  std::function<bool()> enabled)>;

    TeamChatComposer(TeamChatsPageState *state, InstallPasteRegion installPasteRegion, QWidget *parent = nullptr);

    QuorField *field() const { return field_; }
    QuorButton *attachButton() const { return attach_; }
    QuorButton *sendButton() const { return send_; }
    QWidget *attachmentRows() const { return rows_; }

    // Brings the composer up to date with the state (the open chat's text and
    // attachments, the busy flags).
    void render();

private:
    QPointer<TeamChatsPageState> state_;
    QWidget *rows_;
    QVBoxLayout *rowsColumn_;
    QuorButton *attach_;
    QWidget *uploadSpinner_;
    QuorField *field_;
    QuorButton *send_;
    QString shownChat_;
};
