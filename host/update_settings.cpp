#include "update_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

const char *const UpdateSettings::kDefaultPublicKey = QUORVIA_UPDATE_PUBLIC_KEY;

namespace {

const QString kCheckForUpdates = QStringLiteral("CheckForUpdates");
const QString kPublicKey = QStringLiteral("PublicKey");
const QString kLastCheck = QStringLiteral("LastCheck");

} // namespace

UpdateSettings::UpdateSettings(QString fileName) : fileName_(std::move(fileName)) {}

UpdateSettings::~UpdateSettings() = default;

QString UpdateSettings::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Morvex/Quorvia/updates.conf");
}

QSettings &UpdateSettings::store() const
{
    if (!store_) {
        store_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
    }
    return *store_;
}

void UpdateSettings::save()
{
    const QString folder = QFileInfo(fileName_).absolutePath();
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    store().sync();
    QFile::setPermissions(fileName_, QFile::ReadOwner | QFile::WriteOwner);
}

QString UpdateSettings::publicKey(bool developmentFeed) const
{
    const QString makers = QString::fromLatin1(kDefaultPublicKey);
    return developmentFeed ? store().value(kPublicKey, makers).toString() : makers;
}

bool UpdateSettings::hasAutomaticChoice() const
{
    return store().contains(kCheckForUpdates);
}

bool UpdateSettings::automaticChecks() const
{
    return store().value(kCheckForUpdates).toBool();
}

void UpdateSettings::setAutomaticChecks(bool on)
{
    store().setValue(kCheckForUpdates, on);
    save();
}

QDateTime UpdateSettings::lastCheck() const
{
    return QDateTime::fromString(store().value(kLastCheck).toString(), Qt::ISODate);
}

void UpdateSettings::setLastCheck(const QDateTime &when)
{
    store().setValue(kLastCheck, when.toUTC().toString(Qt::ISODate));
    save();
}
