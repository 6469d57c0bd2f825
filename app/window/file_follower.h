// Follows one file on disk and says, once per burst of changes, that it
// changed: written in place, truncated, or replaced by a new file renamed
// over it, and again when a deleted file reappears. Editors save in bursts
// (truncate, write, write; or write a copy, rename it over the file); the
// burst is over when the file has been quiet for kQuietMs.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

namespace vesk {

class FileFollower : public QObject {
    Q_OBJECT

public:
    static constexpr int kQuietMs = 150;

    explicit FileFollower(QObject* parent = nullptr);

    // Follows `path` from now on, instead of any earlier file.
    void Follow(const QString& path);
    // Follows nothing.
    void Stop();
    // The version now on disk is this program's own: the changes that wrote
    // it are not reported.
    void Adopt();
    const QString& path() const { return m_path; }

signals:
    // The file changed and is there to be read.
    void changed();

private:
    // What identifies one version of the file: a new inode after a rename,
    // a new size or time after a write.
    struct Stamp {
        bool exists = false;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modified_ns = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static Stamp StampOf(const QString& path);

    void OnFileChanged();
    void OnFolderChanged();
    void OnQuiet();
    // Watches the file that now has the path: after a rename over it the
    // watch would stay on the old one, after a delete it is gone.
    void WatchCurrentFile(const Stamp& now);

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    QString m_path;
    Stamp m_seen;                // the version last reported (or found when following began)
    Stamp m_own;                 // the version last adopted
    std::uint64_t m_watched_inode = 0;
    bool m_file_event = false;   // the file itself changed since the last report
};

}  // namespace vesk
