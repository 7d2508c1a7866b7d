#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <memory>

// Where the builder finds its public sources, and how it reads them. Nothing here is copied into
// the repository or the build tree: every file is read in place, .xz and .bz2 streamed through
// the system's decompressors.
struct SourcePaths {
    QString dictdata; // the shared dictionary sources (SOURCES.md beside them)
    QString unicode = QStringLiteral("/usr/share/unicode");
    QString rime = QStringLiteral("/usr/share/rime-data");
    QString npm; // node_modules of tools/builddata
    // The word-frequency list: jieba's dictionary (Debian python3-jieba), "word count tag" a line.
    QString wordFrequencies = QStringLiteral("/usr/lib/python3/dist-packages/jieba/dict.txt");

    QString inDictdata(const QString &relative) const
    {
        return dictdata + QLatin1Char('/') + relative;
    }
    QString inUnicode(const QString &relative) const
    {
        return unicode + QLatin1Char('/') + relative;
    }
    QString inRime(const QString &relative) const { return rime + QLatin1Char('/') + relative; }
    QString inNpm(const QString &relative) const { return npm + QLatin1Char('/') + relative; }

    // A JSON source read and parsed whole, once for all the steps that read it: every copy of
    // these paths shares what was parsed. False with *error set when it cannot be read or parsed.
    bool readJson(const QString &path, QJsonDocument *document, QString *error) const;

private:
    std::shared_ptr<QHash<QString, QJsonDocument>> m_parsed =
        std::make_shared<QHash<QString, QJsonDocument>>();
};

// The whole content of a file; ".xz" and ".bz2" files are decompressed. Returns false and sets
// *error when the file cannot be read.
bool readSource(const QString &path, QByteArray *content, QString *error);

// A JSON source read and parsed whole; false with *error set when it cannot be read or parsed.
// The steps of the builder read through SourcePaths::readJson, which parses each file once.
bool readJsonSource(const QString &path, QJsonDocument *document, QString *error);

// The word-frequency list: how often each word was counted. A word listed twice keeps its larger
// count. False with *error set when the file cannot be read or holds no counts.
bool readWordFrequencies(const QString &path, QHash<QString, qint64> *counts, QString *error);

// One character's Unihan fields, by field name ("kTotalStrokes" -> "8").
using UnihanFields = QHash<QString, QString>;

// The Unihan database, or the part of it the builder asks for: code point -> fields.
class Unihan
{
public:
    // Reads the named fields from the Unihan_*.txt(.bz2) files of the unicode folder.
    bool load(const SourcePaths &paths, const QStringList &fields, QString *error);
    QString value(char32_t codePoint, const QString &field) const;
    const QHash<char32_t, UnihanFields> &all() const { return m_data; }

private:
    QHash<char32_t, UnihanFields> m_data;
};

// A CJK unified ideograph of the main block (U+4E00 to U+9FFF): the characters the indexes offer.
bool isBmpIdeograph(char32_t c);
