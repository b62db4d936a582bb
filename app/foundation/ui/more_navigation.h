#pragma once

// The "More" panel of the operator console's navigation: the workspace card,
// the extra destinations under their group headings, and the operator's
// profile card. The shell decides which destinations exist, which one is
// current and what each does; the panel draws them and calls back.

#include "foundation/ui/mobile_operator_ui.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;

// One entry of the More panel. label and group are English keys, translated
// by the panel; an empty group means no heading.
struct MoreDestination
{
    QString label;
    QString group;
    QuorIcon icon;
    QuorAction onTap;
    bool selected = false;
};

// A line of the panel's list, in display order: a divider, a group heading
// or a destination (by its index in the list given).
struct MoreListLine
{
    enum class Kind { divider, heading, destination };
    Kind kind;
    QString group;   // heading: the group's key
    int destination; // destination: its index
};

// The More panel, on the surface colour; announced as a screen named
// "More". The compact form (the bottom sheet of narrow windows) has a close
// handle on top and larger touch targets.
class OperatorMorePanel : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // Sizes of the two forms.
    struct Metrics
    {
        int entryIconSquare;
        qreal entryIconRadius;
        qreal entryTextSize;
        qreal workspaceRadius;
        int cardVerticalPadding;
    };
    static Metrics metrics(bool compact);

    explicit OperatorMorePanel(bool compact = false, QWidget *parent = nullptr);

    bool isCompact() const { return compact_; }
    // The realtime connection is up: the profile card reads "Connected",
    // else "Reconnecting".
    void setConnected(bool connected);
    bool isConnected() const { return connected_; }
    // First and second line of the workspace card (shown unchanged).
    void setWorkspace(const QString &workspaceName, const QString &domain);
    // First line of the profile card (shown unchanged).
    void setOperatorName(const QString &operatorName);
    // The destinations in display order; replaces the list.
    void setDestinations(const QList<MoreDestination> &destinations);
    QList<MoreDestination> destinations() const { return destinations_; }
    void setOnWorkspace(QuorAction onWorkspace);
    void setOnProfile(QuorAction onProfile);
    // The handle's action (compact form only).
    void setOnClose(QuorAction onClose);

    // The lines the list shows for these destinations: a divider where the
    // group changes (not above the first), a heading where a non-empty group
    // begins.
    static QList<MoreListLine> listLines(const QList<MoreDestination> &destinations);

    // The initial shown in identity squares: the first character (grapheme
    // cluster) of the first word, upper-cased; "" for a blank name.
    static QString initials(const QString &name);
    // The identity square of a name: 30 px on the accent tint, or with
    // profile 34 px filled brand blue with white text.
    static QWidget *identity(const QString &name, bool profile = false);
    // One card line: a full-width quiet button with the identity square,
    // the title (13.5 px, 500) over the muted subtitle (11 px), each on one
    // line, and a chevron (down for the workspace card, right otherwise).
    // Title and subtitle are shown unchanged.
    static QuorButton *detail(const QString &title, const QString &subtitle, QWidget *identity, QuorAction action,
                              bool workspace = false);

    // The profile card's second line: "Profile · Connected" translated.
    QString statusLine() const;

    QuorButton *handle() const { return handle_; }
    QuorButton *workspaceCard() const { return workspaceCard_; }
    QuorButton *profileCard() const { return profileCard_; }
    // The destination entries, in list order.
    QList<QuorButton *> entries() const { return entries_; }
    // The headings shown now (their labels), in order.
    QList<QuorLabel *> headings() const { return headings_; }
    // The list's widgets in order (dividers, headings, entries).
    QList<QWidget *> listWidgets() const;
    QScrollArea *listArea() const { return scroll_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    class Section;
    class Identity;
    void rebuildList();

    bool compact_;
    bool connected_ = false;
    QString workspaceName_;
    QString domain_;
    QString operatorName_;
    QList<MoreDestination> destinations_;
    QuorAction onWorkspace_;
    QuorAction onProfile_;
    QuorAction onClose_;

    QuorButton *handle_ = nullptr;
    QuorButton *workspaceCard_ = nullptr;
    QuorButton *profileCard_ = nullptr;
    Identity *workspaceIdentity_ = nullptr;
    Identity *profileIdentity_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QWidget *list_ = nullptr;
    QVBoxLayout *listColumn_ = nullptr;
    QList<QuorButton *> entries_;
    QList<QuorLabel *> headings_;
};

// One destination entry of the panel: a full-width quiet button with an icon
// square (the panel tint, a line border, the icon in the accent), the
// translated label in ink on one line, and a right chevron.
class OperatorNavigationEntry : public QuorButton
{
    Q_OBJECT
public:
    OperatorNavigationEntry(const MoreDestination &destination, bool compact, QWidget *parent = nullptr);
    QuorLabel *textLabel() const { return text_; }
    QWidget *iconSquare() const { return icon_; }

private:
    QuorLabel *text_;
    QWidget *icon_;
};

namespace more_navigation {

// What the console shows now, as far as the More panel's entries depend on
// it.
struct ShellView
{
    QString role;               // the operator's role in the workspace
    bool showTeamChats = false; // the team chats page is shown
    bool showTeam = false;      // the owner's team page is shown
    bool showAccount = false;   // the account settings are shown in the shell
    bool reviewer = false;      // the operator reviews free-programme applications
    QString section{};          // the shell's section ("" for none)
};

// The sections the "Administration" entries open.
namespace sections {
inline constexpr char16_t serviceMail[] = u"service-mail";
inline constexpr char16_t analytics[] = u"analytics";
inline constexpr char16_t billing[] = u"billing"; // the settings hub on its billing tab
inline constexpr char16_t settings[] = u"settings";
inline constexpr char16_t knowledge[] = u"knowledge";
inline constexpr char16_t grantReview[] = u"grant-review";
} // namespace sections

// What the entries do.
struct ShellActions
{
    QuorAction openTeamChats;
    QuorAction openTeam;
    QuorAction manageInBrowser;
    // Opens a section by its name (one of `sections`).
    std::function<void(const QString &section)> openSection{};
};

// The destinations of the console's More panel: "Team chats" for everyone;
// under "Administration", for owners "Team", "Service mail", "Analytics",
// "Billing", "Workspace settings" and "Knowledge base", for reviewers of the
// free programme "Grant review", and for owners last "Manage in browser".
QList<MoreDestination> consoleDestinations(const ShellView &view, const ShellActions &actions);

} // namespace more_navigation
