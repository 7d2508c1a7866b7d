#include "handwritingwindow.h"

#include "characterranks.h"
#include "characterwindow.h"
#include "handwritingpad.h"
#include "handwritingrecognizer.h"
#include "lookupprofile.h"
#include "objectnames.h"
#include "paperstyle.h"
#include "picturebox.h"
#include "windowregistry.h"

#include <QLabel>
#include <QPushButton>

namespace
{
// The candidates sit in two columns of five on the right of the paper; their captions are
// characters, as large as the cells allow.
const char *kStyle = R"(
QPushButton[candidate="true"] { background: #fffcf4; border-color: #cdbd9c; }
QPushButton[candidate="true"]:disabled { background: transparent; border-color: #e2d6bb; }
QLabel#status { color: #8c8070; background: transparent; }
)";

constexpr int kPadLeft = 24, kPadTop = 50, kPadSide = 300;
constexpr int kCellLeft = 352, kCellTop = 50, kCell = 52, kCellGap = 8;
} // namespace

HandwritingWindow::HandwritingWindow(WindowRegistry &registry)
    : SkinnedWindow(registry, WindowNames::handwriting)
{
    setStyleSheet(paperStyleSheet() + QString::fromUtf8(kStyle));

    m_pad = new HandwritingPad(this);
    m_pad->setObjectName(ControlNames::Handwriting::paper);
    m_pad->setGeometry(kPadLeft, kPadTop, kPadSide, kPadSide);
    connect(m_pad, &HandwritingPad::strokesChanged, this, &HandwritingWindow::recognise);

    const QFont big = songFont(20);
    for (int i = 0; i < kCandidates; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(ControlNames::Handwriting::candidate(i));
        b->setProperty("candidate", true);
        // Column by column would put the likeliest two far apart; row by row keeps them together.
        b->setGeometry(kCellLeft + (i % 2) * (kCell + kCellGap),
                       kCellTop + (i / 2) * (kCell + kCellGap) + 3, kCell, kCell);
        b->setFont(big);
        b->setFocusPolicy(Qt::TabFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, [this, i] { choose(i); });
        m_candidates.append(b);
    }

    auto button = [this](const QString &name, const QString &caption, const QRect &geometry) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(geometry);
        b->setFont(songFont(10.5));
        b->setFocusPolicy(Qt::TabFocus);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    m_undo = button(ControlNames::Handwriting::undo, QStringLiteral("撤销"),
                    {kCellLeft, 362, kCell, 26});
    m_clear = button(ControlNames::Handwriting::clear, QStringLiteral("清除"),
                     {kCellLeft + kCell + kCellGap, 362, kCell, 26});
    connect(m_undo, &QPushButton::clicked, m_pad, &HandwritingPad::undo);
    connect(m_clear, &QPushButton::clicked, m_pad, &HandwritingPad::clear);

    m_status = new QLabel(this);
    m_status->setObjectName(ControlNames::Handwriting::status);
    m_status->setGeometry(kPadLeft, 362, kPadSide, 26);
    m_status->setFont(songFont(9));
    m_status->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    if (closeImage())
        closeImage()->raise();
}

HandwritingWindow::~HandwritingWindow() = default;

void HandwritingWindow::load()
{
    m_recognizer = std::make_unique<HandwritingRecognizer>(HandwritingRecognizer::modelPath(),
                                                           CharacterRanks::embedded());
    m_status->setText(m_recognizer->isReady() ? QStringLiteral("在方格中写一个字，右边选字即可查看")
                                              : QStringLiteral("手写识别模型无法读取，请安装 "
                                                               "tegaki-zinnia-simplified-chinese"));
    recognise();
}

void HandwritingWindow::recognise()
{
    const QStringList found =
        m_recognizer ? m_recognizer->recognize(m_pad->strokes(), kCandidates) : QStringList();
    for (int i = 0; i < kCandidates; ++i) {
        m_candidates[i]->setText(found.value(i));
        m_candidates[i]->setEnabled(i < found.size());
    }
    m_undo->setEnabled(!m_pad->strokes().isEmpty());
    m_clear->setEnabled(!m_pad->strokes().isEmpty());
}

void HandwritingWindow::choose(int index)
{
    const QString character = m_candidates.value(index) ? m_candidates[index]->text() : QString();
    if (character.isEmpty())
        return;
    auto *zi = qobject_cast<CharacterWindow *>(registry().load(WindowNames::characters));
    if (zi && zi->lookUpFromIndex(character, LookupProfile::characterWindow()))
        registry().hide(name());
}
