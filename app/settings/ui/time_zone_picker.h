#pragma once

#include "foundation/design/quorvia_ui_forms.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QListView;

// The time-zone field of a schedule: the label "Time zone" over a button
// with the chosen zone's readable label; a press opens TimeZoneDialog and
// hands the chosen zone to the change callback (Cancel changes nothing).
//
//     auto *zone = new TimeZonePicker(QStringLiteral("Europe/Moscow"),
//                                     [](const QString &id) { ... });
//     zone->setTimeZone(id);   // show another zone (no callback)
//     zone->setEnabled(false); // the button cannot be pressed
class TimeZonePicker : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    using ChangeCallback = std::function<void(const QString &zoneId)>;

    TimeZonePicker(const QString &timezone, ChangeCallback onChanged, QWidget *parent = nullptr);

    QString timeZone() const { return timezone_; }
    void setTimeZone(const QString &timezone);
    QuorButton *button() const { return button_; }

    // Opens the dialog over this picker's window and reports the choice.
    QCoro::Task<> choose();
    // The dialog alone: the chosen zone id, nothing when it was closed
    // without a choice (or `over` went away).
    static QCoro::Task<std::optional<QString>> chooseZone(QPointer<QWidget> over, QString current);

protected:
    void changeEvent(QEvent *event) override;
    void retranslate() override;

private:
    QString timezone_;
    ChangeCallback onChanged_;
    QuorButton *button_;
};

// The rows of the zone dialog: the readable label of each zone id; the
// current zone carries a check mark.
class TimeZoneListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int kZoneIdRole = Qt::UserRole + 1;

    explicit TimeZoneListModel(QObject *parent = nullptr);
    void setZones(const QStringList &ids, const QString &current);
    QStringList zones() const { return ids_; }
    void relabel();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QStringList ids_;
    QString current_;
};

// The searchable list of time zones, titled "Time zone": the search field
// (focused when opened), the list (38% of the window's height), "No time
// zones found" when nothing matches, and "Cancel". A press on a row closes it
// with that zone.
class TimeZoneDialog : public QuorDialog
{
    Q_OBJECT
public:
    // The table defaults to the system's zone table.
    explicit TimeZoneDialog(const QString &current, QWidget *parent = nullptr,
                            std::optional<QStringList> table = std::nullopt, bool tableFromSystem = true);

    std::optional<QString> choice() const { return choice_; }
    QuorField *searchField() const { return search_; }
    QListView *list() const { return list_; }
    TimeZoneListModel *model() const { return model_; }
    QuorLabel *emptyLabel() const { return empty_; }

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void pick(const QModelIndex &index);

    QString current_;
    QStringList table_;
    std::optional<QString> choice_;
    QuorField *search_;
    QListView *list_;
    TimeZoneListModel *model_;
    QuorLabel *empty_;
};
