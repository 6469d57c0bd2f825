/*
 * Watches one file and its folder with a QFileSystemWatcher and emits changed once a new version
 * has settled: each relevant event restarts a single-shot quiet timer, and only when it fires is
 * the file's stat stamp compared with the last one seen. Adopt records the current stamp as the
 * program's own write, so that write is not reported back. The file watch is renewed whenever the
 * inode changes, since a file replaced by rename is a new inode.
 */
#include "app/window/file_follower.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace vesk {

FileFollower::FileFollower(QObject* parent) : QObject(parent) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &FileFollower::OnQuiet);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileFollower::OnFileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileFollower::OnFolderChanged);
}

FileFollower::Stamp FileFollower::StampOf(const QString& path) {
    struct stat status {};
    // A failed stat or a file that is not regular gives the empty stamp, which counts as not
    // existing.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    // Modification time in nanoseconds: 2 s and 500 ns give 2000000500; with inode and size it
    // tells versions apart.
    return {true, static_cast<std::uint64_t>(status.st_ino), static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

void FileFollower::Follow(const QString& path) {
    // Stop clears every watched path and the previous file's state before the new one is set.
    Stop();
    m_path = path;
    m_seen = StampOf(path);
    // The folder shows a file that is created, renamed over or deleted.
    const QString folder = QFileInfo(path).absolutePath();
    // A folder that does not exist is not watched.
    if (QFileInfo(folder).isDir()) m_watcher.addPath(folder);
    WatchCurrentFile(m_seen);
}

void FileFollower::Stop() {
    m_quiet.stop();
    if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
    m_path.clear();
    m_seen = {};
    m_own = {};
    m_watched_inode = 0;
    m_file_event = false;
}

void FileFollower::Adopt() {
    if (m_path.isEmpty()) return;
    // Both stamps take the file as it is now, so OnQuiet stays silent for this version even after
    // a file event.
    m_seen = m_own = StampOf(m_path);
    WatchCurrentFile(m_seen);
}

void FileFollower::WatchCurrentFile(const Stamp& now) {
    const bool watched = m_watcher.files().contains(m_path);
    // A deleted or replaced file leaves the watch; a file that exists with a new inode is watched
    // afresh and its inode noted.
    if (watched && (!now.exists || now.inode != m_watched_inode)) m_watcher.removePath(m_path);
    if (now.exists && (!watched || now.inode != m_watched_inode)) {
        m_watcher.addPath(m_path);
        m_watched_inode = now.inode;
    }
}

void FileFollower::OnFileChanged() {
    // Marks that the file itself reported, so OnQuiet reports even an unchanged stamp unless it
    // equals the program's own write.
    m_file_event = true;
    WatchCurrentFile(StampOf(m_path));
    m_quiet.start();
}

void FileFollower::OnFolderChanged() {
    // Other files of the folder change too: only this one's new version counts.
    const Stamp now = StampOf(m_path);
    WatchCurrentFile(now);
    if (now != m_seen) m_quiet.start();
}

void FileFollower::OnQuiet() {
    const Stamp now = StampOf(m_path);
    WatchCurrentFile(now);
    if (!now.exists) return;  // deleted: wait until it is back
    const bool own = now == m_own;
    // Silent when the stamp equals the last one seen and either only the folder spoke or the stamp
    // is the program's own write.
    if ((!m_file_event || own) && now == m_seen) {
        m_file_event = false;
        return;
    }
    m_seen = now;
    // The own write is forgotten once a different version has been reported.
    m_own = {};
    m_file_event = false;
    emit changed();
}

}  // namespace vesk
