#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// One file that the program keeps for the user: a JSON object that names its format and version,
//
//   {"format": "yanlan-history", "version": 1, "entries": [ … ]}
//
// read whole and written whole. A write goes to a new file that then takes the old one's place
// (QSaveFile), so a reader sees the old contents or the new, never a mix. A change is
// read-modify-write under a lock file beside it (NAME.lock): two running copies of the program
// each add their change to what the other wrote, and neither overwrites the other.
//
// A file that cannot be read (cut short, not JSON, another format, a newer version) is renamed
// aside with the date, history.json becoming history-damaged-2026-12-14.json, and the contents
// start afresh; takeNotices() says so once, for the program to tell the user. A file that cannot
// even be renamed is left alone and never written for the rest of the run.
class KeptFile
{
public:
    // what: the name of the contents in the notices ("查询历史").
    KeptFile(const QString &path, const QString &format, int version, const QString &what);

    QString path() const { return m_path; }

    // The contents: an empty object for a missing file, and for a damaged one, which is set
    // aside first.
    QJsonObject read();

    // Reads the contents under the lock, lets change edit them, and writes them back unless
    // change returns false. False when the file could not be locked or written.
    bool update(const std::function<bool(QJsonObject &)> &change);

    // Keeps a copy of the file aside, as a damaged one is kept, for contents that could be read
    // only in part: the caller writes back the part that could.
    void keepCopyAside(const QString &why);

    // The messages about damaged files since the last call, each said once.
    QStringList takeNotices();

    // True when the file is not the one read() or update() last saw: another copy of the program,
    // or another object of this one, has written it since.
    bool changedOnDisk() const;

    // The largest file read; anything longer is taken for damage.
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

private:
    struct Stamp {
        qint64 inode = -1, size = -1, modified = -1;
        bool operator==(const Stamp &o) const
        {
            return inode == o.inode && size == o.size && modified == o.modified;
        }
    };
    Stamp stampNow() const;
    QString asidePath() const;
    void setAside(const QString &why, bool copy);

    QString m_path;
    QString m_format;
    int m_version;
    QString m_what;
    bool m_frozen = false; // damaged and could not be set aside: never written
    QStringList m_notices;
    Stamp m_seen;
};
