#include "tablesources.h"

#include "mainreading.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace
{

bool isIdeograph(const QString &s)
{
    return s.size() == 1 && isBmpIdeograph(s.at(0).unicode());
}

QByteArray withoutComment(const QByteArray &line)
{
    const qsizetype hash = line.indexOf('#');
    return (hash < 0 ? line : line.left(hash)).trimmed();
}

// Reads the given fields of one Unihan file: "U+4E00<TAB>kTotalStrokes<TAB>1" lines.
bool readUnihanFile(const SourcePaths &paths, const QString &name, const QStringList &fields,
                    QHash<char16_t, UnihanFields> *out, QString *error)
{
    // Debian ships the files compressed; a plain copy beside them is read as well.
    QString path = paths.inUnicode(name);
    if (!QFile::exists(path))
        path += QLatin1String(".bz2");
    QByteArray content;
    if (!readSource(path, &content, error))
        return false;
    qsizetype pos = 0;
    while (pos < content.size()) {
        qsizetype end = content.indexOf('\n', pos);
        if (end < 0)
            end = content.size();
        const QByteArrayView line(content.constData() + pos, end - pos);
        pos = end + 1;
        if (!line.startsWith("U+"))
            continue;
        const qsizetype t1 = line.indexOf('\t');
        const qsizetype t2 = t1 < 0 ? -1 : line.indexOf('\t', t1 + 1);
        if (t2 < 0)
            continue;
        bool ok = false;
        const uint cp = line.sliced(2, t1 - 2).toUInt(&ok, 16);
        if (!ok || !isBmpIdeograph(cp))
            continue;
        const QString field = QString::fromLatin1(line.sliced(t1 + 1, t2 - t1 - 1));
        if (fields.contains(field))
            (*out)[char16_t(cp)].insert(field, QString::fromUtf8(line.sliced(t2 + 1)).trimmed());
    }
    return true;
}

// Unihan: stroke counts, radical places and the Mandarin readings of the main block.
bool loadUnihan(const SourcePaths &paths, TableSources *s, QString *error)
{
    const QStringList shapeFields = {QStringLiteral("kTotalStrokes"), QStringLiteral("kRSUnicode")};
    const QStringList readingFields = {QStringLiteral("kMandarin"), QStringLiteral("kHanyuPinyin"),
                                       QStringLiteral("kXHC1983"), QStringLiteral("kTGHZ2013")};
    QHash<char16_t, UnihanFields> unihan;
    if (!readUnihanFile(paths, QStringLiteral("Unihan_IRGSources.txt"), shapeFields, &unihan,
                        error) ||
        !readUnihanFile(paths, QStringLiteral("Unihan_Readings.txt"), MainReadings::unihanFields(),
                        &s->readingFields, error))
        return false;
    for (auto it = unihan.cbegin(); it != unihan.cend(); ++it) {
        const char16_t c = it.key();
        const UnihanFields &f = it.value();
        // "8 9": the first count is the one of the mainland forms.
        const QString strokes = f.value(QStringLiteral("kTotalStrokes")).section(u' ', 0, 0);
        if (!strokes.isEmpty())
            s->totalStrokes.insert(c, strokes.toInt());
        // "85.3" or "85.3 85'.3"; the residual may be negative for a radical's own variants.
        const QString rs = f.value(QStringLiteral("kRSUnicode")).section(u' ', 0, 0);
        const qsizetype dot = rs.indexOf(u'.');
        if (dot > 0)
            s->radicalPlace.insert(c, {rs.left(dot), rs.mid(dot + 1).toInt()});
    }
    for (auto it = s->readingFields.cbegin(); it != s->readingFields.cend(); ++it) {
        QStringList readings;
        for (const QString &field : readingFields) {
            for (const QString &r : unihanReadingList(field, it->value(field))) {
                if (!readings.contains(r))
                    readings.append(r);
            }
        }
        if (!readings.isEmpty())
            s->unihanReadings.insert(it.key(), readings);
    }
    for (auto it = s->totalStrokes.cbegin(); it != s->totalStrokes.cend(); ++it)
        s->characters.append(it.key());
    std::sort(s->characters.begin(), s->characters.end());
    return true;
}

// CJKRadicals.txt: "9; 2F08; 4EBA" gives radical 9 its ideograph 人.
bool loadRadicalCharacters(const SourcePaths &paths, TableSources *s, QString *error)
{
    QByteArray content;
    if (!readSource(paths.inUnicode(QStringLiteral("CJKRadicals.txt")), &content, error))
        return false;
    for (const QByteArray &raw : content.split('\n')) {
        const QByteArray line = withoutComment(raw);
        const QList<QByteArray> f = line.split(';');
        if (f.size() < 3)
            continue;
        bool ok = false;
        const uint cp = f.at(2).trimmed().toUInt(&ok, 16);
        if (ok && cp <= 0xffff)
            s->radicalCharacter.insert(QString::fromLatin1(f.at(0).trimmed()), char16_t(cp));
    }
    if (s->radicalCharacter.size() < 214) {
        *error = QStringLiteral("CJKRadicals.txt lists only %1 radicals")
                     .arg(s->radicalCharacter.size());
        return false;
    }
    return true;
}

// The mainland radicals, one JSON object a line: { "char" : "你", ..., "radicals" : "亻", ... },
bool loadMainlandRadicals(const SourcePaths &paths, TableSources *s, QString *error)
{
    const QString path =
        paths.inDictdata(QStringLiteral("mapull-chinese-dictionary/char_base.json"));
    QByteArray content;
    if (!readSource(path, &content, error))
        return false;
    content = content.trimmed();
    if (content.endsWith(','))
        content.chop(1);
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson('[' + content + ']', &pe);
    if (!doc.isArray()) {
        *error = QStringLiteral("%1: %2").arg(path, pe.errorString());
        return false;
    }
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        const QString c = o.value(QLatin1String("char")).toString();
        const QString radical = o.value(QLatin1String("radicals")).toString();
        if (isIdeograph(c) && isIdeograph(radical))
            s->mainlandRadical.insert(c.at(0).unicode(), radical);
    }
    return true;
}

// The readings of each character, most usual first: { "的": "de dì dí dī", ... }
bool loadReadings(const SourcePaths &paths, TableSources *s, QString *error)
{
    const QString path = paths.inDictdata(QStringLiteral("chinese-data-chinese-data/word.json"));
    QJsonDocument doc;
    if (!paths.readJson(path, &doc, error))
        return false;
    if (!doc.isObject()) {
        *error = path + QStringLiteral(": not a JSON object");
        return false;
    }
    const QJsonObject o = doc.object();
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        const QStringList r = it.value().toString().split(u' ', Qt::SkipEmptyParts);
        if (isIdeograph(it.key()) && !r.isEmpty())
            s->readings.insert(it.key().at(0).unicode(), r);
    }
    return true;
}

// The pinyin word list with frequencies: { "银行": ["yín háng", 7.684e-9], ... }. Every word
// lends its frequency to each of its characters, and to the character read with that syllable.
bool loadWordFrequencies(const SourcePaths &paths, TableSources *s, QString *error)
{
    const QString path = paths.inNpm(QStringLiteral("@pinyin-pro/data/json/complete.json"));
    QJsonDocument doc;
    if (!paths.readJson(path, &doc, error))
        return false;
    if (!doc.isObject()) {
        *error = path + QStringLiteral(": not a JSON object");
        return false;
    }
    const QJsonObject o = doc.object();
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        const QJsonArray a = it.value().toArray();
        const QString word = it.key();
        const QStringList syllables = a.at(0).toString().split(u' ', Qt::SkipEmptyParts);
        const double f = a.at(1).toDouble();
        const bool aligned = syllables.size() == word.size();
        for (qsizetype i = 0; i < word.size(); ++i) {
            const char16_t c = word.at(i).unicode();
            if (!isBmpIdeograph(c))
                continue;
            s->frequency[c] += f;
            if (aligned)
                s->syllableFrequency[word.at(i) + plainSyllable(syllables.at(i))] += f;
        }
        if (word.size() == 2 && aligned && isBmpIdeograph(word.at(0).unicode()) &&
            isBmpIdeograph(word.at(1).unicode()))
            s->twoCharacterWords.append({word, syllables, f});
    }
    return true;
}

// The stroke input dictionary: "好<TAB>znhzsh" with h s p n z for 横 竖 撇 点 折.
bool loadStrokeOrders(const SourcePaths &paths, TableSources *s, QString *error)
{
    QByteArray content;
    const QString path = paths.inRime(QStringLiteral("stroke.dict.yaml"));
    if (!readSource(path, &content, error))
        return false;
    // A YAML header ends with a line "..."; the entries follow, one a line.
    const qsizetype body = content.indexOf("\n...\n");
    if (body < 0) {
        *error = QStringLiteral("%1: no dictionary header").arg(path);
        return false;
    }
    static const QByteArray letters = "hspnz";
    for (const QByteArray &line : content.mid(body + 5).split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() < 2)
            continue;
        const QString text = QString::fromUtf8(f.at(0));
        if (text.size() != 1 || !isBmpIdeograph(text.at(0).unicode()))
            continue;
        QString digits;
        for (const char l : f.at(1).trimmed()) {
            const qsizetype d = letters.indexOf(l);
            if (d < 0) {
                digits.clear();
                break;
            }
            digits += QChar(char16_t(u'1' + d));
        }
        if (!digits.isEmpty())
            s->strokeOrders[text.at(0).unicode()].append(digits);
    }
    return true;
}

} // namespace

bool loadTableSources(const BuildContext &context, TableSources *sources, QString *error)
{
    const SourcePaths &p = context.sources;
    MainReadings main;
    if (!loadUnihan(p, sources, error) || !loadRadicalCharacters(p, sources, error) ||
        !loadMainlandRadicals(p, sources, error) || !loadReadings(p, sources, error) ||
        !loadWordFrequencies(p, sources, error) || !loadStrokeOrders(p, sources, error) ||
        !main.loadReviewed(error))
        return false;
    for (const char16_t c : std::as_const(sources->characters)) {
        const QString r = main.of(c, sources->readingFields.value(c), sources->readings.value(c));
        if (!r.isEmpty())
            sources->mainReading.insert(c, r);
    }
    const QHash<char32_t, QString> &reviewed = main.reviewed();
    for (auto it = reviewed.cbegin(); it != reviewed.cend(); ++it) {
        if (it.key() <= 0xffff)
            sources->mainReading.insert(char16_t(it.key()), it.value());
    }
    return true;
}

QString plainSyllable(const QString &reading)
{
    QString out;
    // Tone marks are combining marks after decomposition; the diaeresis of ü is kept.
    for (const QChar ch : reading.normalized(QString::NormalizationForm_D)) {
        if (ch == QChar(0x0308))
            out += ch;
        else if (ch == QChar(0x0261))
            out += u'g';
        else if (ch.category() != QChar::Mark_NonSpacing)
            out += ch.toLower();
    }
    return out.normalized(QString::NormalizationForm_C).replace(u'ü', u'v');
}

int toneOf(const QString &reading)
{
    for (const QChar ch : reading.normalized(QString::NormalizationForm_D)) {
        switch (ch.unicode()) {
        case 0x0304:
            return 1;
        case 0x0301:
            return 2;
        case 0x030c:
            return 3;
        case 0x0300:
            return 4;
        default:
            break;
        }
    }
    return 5;
}

QString withScriptG(QString reading)
{
    return reading.replace(u'g', QChar(0x0261));
}

void sortByFrequency(QList<char16_t> *chars, const TableSources &sources)
{
    std::stable_sort(chars->begin(), chars->end(), [&](char16_t a, char16_t b) {
        const double fa = sources.frequency.value(a);
        const double fb = sources.frequency.value(b);
        return fa != fb ? fa > fb : a < b;
    });
}

QString reviewedDataDir()
{
    return QStringLiteral(YANLAN_BUILDDATA_DATA);
}

bool readReviewed(const QString &name, QList<QStringList> *rows, QString *error)
{
    QFile f(QDir(reviewedDataDir()).filePath(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(f.fileName(), f.errorString());
        return false;
    }
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        rows->append(line.split(u'\t'));
    }
    return true;
}
