#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

namespace tam::content {

// What each generated file was made from, so that a run with the same inputs makes nothing
// and a changed text remakes only its own file.
struct ManifestEntry {
    QString text;  // the spoken text; for tones and pictures a digest of the made bytes
    QString
        voice;  // "en-gb", "en-us" (with "@" and a rate when not the usual one), "tones", "picture"
    int version = 0;
    bool operator==(const ManifestEntry&) const = default;
};

class Manifest {
  public:
    // Paths are relative to the output folder with "\" separators: "Sounds\Kitchen\Kitchen105.wav".
    const ManifestEntry* find(const QString& path) const;
    void set(const QString& path, const ManifestEntry& entry) { entries_[path] = entry; }
    void remove(const QString& path) { entries_.erase(path); }
    QStringList paths() const;
    int size() const { return int(entries_.size()); }

    // One line per file after a header line; a file that is missing, has another header or
    // has lines that do not parse loses those entries, which only means remaking files.
    QByteArray serialise() const;
    static Manifest parse(const QByteArray& bytes);
    static Manifest load(const QString& file);
    bool save(const QString& file) const;  // atomic replace

  private:
    std::map<QString, ManifestEntry> entries_;  // sorted, so the file is stable
};

}  // namespace tam::content
