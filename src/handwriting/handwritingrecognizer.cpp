#include "handwritingrecognizer.h"

#include "strokeshaping.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace
{
// zinnia's guesses looked at: enough for a common character to climb into the first ten.
constexpr int kGuesses = 60;
// Resampling step and the gap under which two strokes touch, in units of the model's box.
constexpr double kStep = 12;
constexpr double kTouching = 40;
// zinnia splits a stroke where a point lies more than √0.001 of the box (31.6 units) off the line
// between its ends, and reads the corners of the first five levels; the sixth is to spare.
constexpr double kCorner = 30;
constexpr int kCornerDepth = 6;

// 1 for the commonest character, falling towards 0 for the rarest of the list.
double commonness(int rank, int listSize)
{
    if (rank < 0 || listSize <= 1)
        return 0;
    return 1 - std::log1p(rank) / std::log1p(listSize);
}
} // namespace

HandwritingRecognizer::HandwritingRecognizer(const QString &modelPath, CharacterRanks ranks)
    : HandwritingRecognizer(modelPath, std::move(ranks), Options())
{
}

HandwritingRecognizer::HandwritingRecognizer(const QString &modelPath, CharacterRanks ranks,
                                             Options options)
    : m_ranks(std::move(ranks)), m_options(options)
{
    m_model.open(modelPath);
}

QString HandwritingRecognizer::modelPath()
{
    const QString chosen = qEnvironmentVariable("YANLAN_HANDWRITING_MODEL");
    return chosen.isEmpty()
               ? QStringLiteral("/usr/share/tegaki/models/zinnia/handwriting-zh_CN.model")
               : chosen;
}

QList<ZinniaModel::Guess> HandwritingRecognizer::guesses(const Strokes &shaped) const
{
    QList<ZinniaModel::Guess> kept;
    for (ZinniaModel::Guess &g : m_model.classify(shaped, kGuesses)) {
        const int rank = m_ranks.rank(g.character);
        if (m_options.keepToRanked && rank < 0)
            continue;
        g.score += m_options.commonness * commonness(rank, m_ranks.size());
        kept.append(g);
    }
    return kept;
}

Strokes HandwritingRecognizer::shaped(const Strokes &sane, double margin) const
{
    Strokes fitted = StrokeShaping::fitToBox(sane, margin);
    if (m_options.smooth)
        fitted = StrokeShaping::smoothed(StrokeShaping::resampled(fitted, kStep));
    return StrokeShaping::corners(fitted, kCorner, kCornerDepth);
}

QStringList HandwritingRecognizer::recognize(const Strokes &strokes, int count) const
{
    const Strokes sane = StrokeShaping::sane(strokes);
    if (sane.isEmpty() || sane.size() > StrokeShaping::kMaxStrokes || count <= 0 || !isReady())
        return {};
    const Strokes full = shaped(sane, m_options.margin);
    QList<ZinniaModel::Guess> best = guesses(full);
    const bool unsure = best.isEmpty() || best.first().score < m_options.unsureBelow;
    QHash<QString, qsizetype> at;
    for (qsizetype i = 0; i < best.size(); ++i)
        at.insert(best.at(i).character, i);
    // Each character keeps the best of its scores.
    auto merge = [&](const QList<ZinniaModel::Guess> &more) {
        for (const ZinniaModel::Guess &g : more) {
            const auto it = at.constFind(g.character);
            if (it == at.constEnd()) {
                at.insert(g.character, best.size());
                best.append(g);
            } else {
                best[*it].score = std::max(best.at(*it).score, g.score);
            }
        }
    };
    if (m_options.halfSizeToo)
        merge(guesses(shaped(sane, 0.25)));
    if (m_options.retryJoined && unsure) {
        const Strokes joined = StrokeShaping::joinedAtTouchingEnds(full, kTouching);
        if (joined.size() < full.size())
            merge(guesses(joined));
    }
    std::stable_sort(best.begin(), best.end(),
                     [](const auto &a, const auto &b) { return a.score > b.score; });
    QStringList characters;
    for (const ZinniaModel::Guess &g : best) {
        if (characters.size() == count)
            break;
        characters.append(g.character);
    }
    return characters;
}
