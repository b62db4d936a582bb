#pragma once

#include <QString>

#include <optional>

// Where an update waits and how it takes the program folder's place.
//
// The program folder is the one the program runs from, with the app library
// in its data/ (a build's out/, or a copy of it). Installed by the system's
// package manager (the program in bin/, the library in ../lib/quorvia/), or
// in a folder the user cannot write, the console does not update itself.
namespace update_install {

// The folder this program runs from, when it may replace it with an update.
std::optional<QString> updatableFolder(const QString &programFolder);

} // namespace update_install

// A private folder (0700) beside the program folder, on the same file
// system: the download, then the unpacked update, which takes the program
// folder's place in one step. Removed with everything in it when dropped,
// unless it was handed over.
class UpdateStaging
{
public:
    // Made beside the program folder; nothing when it cannot be.
    static std::optional<UpdateStaging> create(const QString &programFolder);

    UpdateStaging(UpdateStaging &&other) noexcept;
    UpdateStaging &operator=(UpdateStaging &&other) noexcept;
    UpdateStaging(const UpdateStaging &) = delete;
    UpdateStaging &operator=(const UpdateStaging &) = delete;
    ~UpdateStaging();

    QString folder() const { return folder_; }
    // Where the download goes, and where it is unpacked.
    QString downloadFile() const;
    QString unpackedFolder() const;

    // The unpacked update holds the program (by the running program's file
    // name) and its app library.
    bool holdsProgram(const QString &programName) const;

    // Swaps the unpacked update with the program folder in one step (or, where
    // the file system cannot swap, two renames that are undone when the second
    // fails), then removes the old contents. Empty on success, else why not:
    // the program folder is then as it was.
    QString install();

private:
    UpdateStaging(QString programFolder, QString folder);
    void removeAll();

    QString programFolder_;
    QString folder_;
};
