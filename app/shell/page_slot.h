#pragma once

#include "foundation/design/quorvia_ui_base.h"

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;
class InboxState;

// A place for a page that a later part of the console fills: the canvas
// colour with the page's translated title at the top and, when it has a way
// back, a back arrow (tool tip "Back") in front of the title. It shows
// nothing else.
class PageSlot : public QWidget
{
    Q_OBJECT
public:
    explicit PageSlot(const QString &titleKey, QWidget *parent = nullptr);

    QString titleKey() const { return titleKey_; }
    // Shows the back arrow, which runs the action; an empty action hides it.
    void setOnBack(QuorAction onBack);
    // Puts a widget under the title (the slot owns it).
    void addContent(QWidget *widget);
    // Puts a page under the title that takes all the free space (the slot
    // owns it).
    void fillWith(QWidget *widget);

    QuorLabel *titleLabel() const { return title_; }
    QuorButton *backButton() const { return back_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString titleKey_;
    QuorAction onBack_;
    QuorLabel *title_;
    QuorButton *back_;
    QVBoxLayout *column_;
};

// The operator's profile page until the account settings fill it: the
// title "Profile" and "Sign out", so that signing out stays possible.
PageSlot *makeProfileSlot(InboxState *state);
