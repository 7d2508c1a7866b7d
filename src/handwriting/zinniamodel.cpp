#include "zinniamodel.h"

#include "handwritinglog.h"
#include "strokeshaping.h"

#include <QFile>

#include <zinnia.h>

#include <cmath>
#include <memory>

namespace
{
struct CharacterDeleter {
    void operator()(zinnia_character_t *c) const { zinnia_character_destroy(c); }
};
struct ResultDeleter {
    void operator()(zinnia_result_t *r) const { zinnia_result_destroy(r); }
};
} // namespace

ZinniaModel::ZinniaModel() : m_recognizer(zinnia_recognizer_new()) {}

ZinniaModel::~ZinniaModel()
{
    zinnia_recognizer_destroy(m_recognizer);
}

bool ZinniaModel::open(const QString &path)
{
    if (m_open)
        zinnia_recognizer_close(m_recognizer);
    m_open = zinnia_recognizer_open(m_recognizer, QFile::encodeName(path).constData()) != 0;
    if (!m_open) {
        qCWarning(handwritingLog) << "cannot read the handwriting model" << path << ":"
                                  << zinnia_recognizer_strerror(m_recognizer);
    }
    return m_open;
}

int ZinniaModel::size() const
{
    return m_open ? int(zinnia_recognizer_size(m_recognizer)) : 0;
}

QList<ZinniaModel::Guess> ZinniaModel::classify(const Strokes &strokes, int count) const
{
    if (!m_open || strokes.isEmpty() || count <= 0)
        return {};
    const std::unique_ptr<zinnia_character_t, CharacterDeleter> character(zinnia_character_new());
    const auto box = size_t(StrokeShaping::kBoxSize);
    zinnia_character_set_width(character.get(), box);
    zinnia_character_set_height(character.get(), box);
    for (qsizetype s = 0; s < strokes.size(); ++s) {
        // zinnia takes whole units; a point that rounds onto the one before it adds nothing.
        int lastX = -1, lastY = -1;
        for (const QPointF &p : strokes.at(s)) {
            const int x = int(std::lround(qBound(0.0, p.x(), StrokeShaping::kBoxSize)));
            const int y = int(std::lround(qBound(0.0, p.y(), StrokeShaping::kBoxSize)));
            if (x == lastX && y == lastY)
                continue;
            zinnia_character_add(character.get(), size_t(s), x, y);
            lastX = x;
            lastY = y;
        }
    }
    const std::unique_ptr<zinnia_result_t, ResultDeleter> result(
        zinnia_recognizer_classify(m_recognizer, character.get(), size_t(count)));
    QList<Guess> guesses;
    if (!result)
        return guesses;
    const size_t n = zinnia_result_size(result.get());
    guesses.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i) {
        guesses.append({QString::fromUtf8(zinnia_result_value(result.get(), i)),
                        double(zinnia_result_score(result.get(), i))});
    }
    return guesses;
}
