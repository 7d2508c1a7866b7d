#include "entrywindowtools.h"

#include "explanationview.h"
#include "messages.h"
#include "objectnames.h"
#include "paperstyle.h"
#include "skinnedwindow.h"
#include "userfiles.h"
#include "windowregistry.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// A button of the dark title strip, beside the close button.
const char *kStripButton = R"(
QPushButton#wordListToggle {
    background: transparent; color: #d9ccb8; border: 1px solid #6f6253; border-radius: 3px;
    padding: 0px 4px;
}
QPushButton#wordListToggle:hover { color: #fffaf0; border-color: #b23a2e; background: #b23a2e; }
QPushButton#wordListToggle:pressed { background: #8c2a20; }
QPushButton#wordListToggle:disabled { color: #6f6253; border-color: #4a413a; }
)";
const QRect kWordListButton(560, 6, 94, 21);
const QString kAdd = QStringLiteral("加入生词本");
const QString kRemove = QStringLiteral("移出生词本");
// A notch of the wheel; a touchpad sends it in smaller parts.
constexpr int kNotch = 120;
} // namespace

EntryWindowTools::EntryWindowTools(SkinnedWindow *window, Parts parts)
    : QObject(window), m_window(window), m_parts(std::move(parts))
{
    m_wordListButton = new QPushButton(kAdd, window);
    m_wordListButton->setObjectName(ControlNames::wordListToggle);
    m_wordListButton->setGeometry(kWordListButton);
    m_wordListButton->setStyleSheet(QString::fromUtf8(kStripButton));
    m_wordListButton->setFont(songFont(9));
    m_wordListButton->setFocusPolicy(Qt::TabFocus);
    m_wordListButton->setCursor(Qt::PointingHandCursor);
    m_wordListButton->setEnabled(false);
    m_wordListButton->setVisible(files() != nullptr);
    connect(m_wordListButton, &QPushButton::clicked, this, &EntryWindowTools::toggleWordList);

    auto key = [this, window](const QKeySequence &sequence, auto action) {
        auto *shortcut = new QShortcut(sequence, window);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    key(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { goBack(); });
    key(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { goForward(); });
    auto press = [](QPushButton *button) {
        if (button && button->isEnabled())
            button->click();
    };
    key(QKeySequence(Qt::Key_PageUp), [this, press] { press(m_parts.previous); });
    key(QKeySequence(Qt::Key_PageDown), [this, press] { press(m_parts.next); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { changeTextSize(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { changeTextSize(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { changeTextSize(-1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] {
        if (UserFiles *f = files())
            f->settings().setEntryTextSize(0);
        else
            m_parts.view->setTextPointSize(0);
    });

    watchPointer(window);
    for (QWidget *child : window->findChildren<QWidget *>())
        watchPointer(child);

    if (UserFiles *f = files()) {
        connect(&f->settings(), &UserSettings::entryTextSizeChanged, this,
                &EntryWindowTools::applyTextSize);
        connect(&f->wordList(), &WordList::changed, this,
                &EntryWindowTools::updateWordListButton);
        applyTextSize();
    }
}

UserFiles *EntryWindowTools::files() const
{
    return m_window->registry().services().userFiles;
}

void EntryWindowTools::watchPointer(QObject *object)
{
    object->installEventFilter(this);
}

void EntryWindowTools::shown(const QString &text)
{
    m_current = text;
    if (!m_replaying) {
        m_stepsBack = 0;
        if (UserFiles *f = files())
            f->history().record(text, m_parts.kind);
    }
    updateWordListButton();
}

void EntryWindowTools::step(int by)
{
    UserFiles *f = files();
    if (!f || !m_parts.show)
        return;
    // The window's own look-ups, a look-up repeated after one of another window counted once.
    QStringList trail;
    for (const HistoryEntry &e : f->history().entries()) {
        if (e.kind == m_parts.kind && (trail.isEmpty() || trail.last() != e.text))
            trail << e.text;
    }
    if (trail.isEmpty())
        return;
    qsizetype at = trail.size() - 1 - m_stepsBack;
    // What is on show was not recorded last (another window of the same kind was): going back
    // starts with the newest.
    if (m_stepsBack == 0 && trail.last() != m_current)
        at = trail.size();
    const qsizetype target = at + by;
    if (target < 0 || target >= trail.size())
        return;
    m_replaying = true;
    const bool shown = m_parts.show(trail.at(target));
    m_replaying = false;
    if (shown)
        m_stepsBack = int(trail.size() - 1 - target);
}

void EntryWindowTools::toggleWordList()
{
    UserFiles *f = files();
    if (!f || m_current.isEmpty())
        return;
    WordList &list = f->wordList();
    bool kept;
    if (list.contains(m_current)) {
        kept = list.remove(m_current) || !list.contains(m_current);
    } else {
        const std::optional<EntrySummary> s =
            m_parts.summary ? m_parts.summary() : std::optional<EntrySummary>();
        WordListEntry e;
        e.word = m_current;
        e.reading = s ? s->reading : QString();
        e.sense = s ? s->firstSense : QString();
        e.added = QDate::currentDate();
        kept = list.add(e) || list.contains(m_current);
    }
    if (!kept) {
        if (Messages *m = m_window->registry().services().messages)
            m->show(m_window, QStringLiteral("生词本"),
                    QStringLiteral("生词本无法保存：它的文件夹不能写入，或文件正被占用。"),
                    Messages::Icon::Warning);
    }
    updateWordListButton();
}

void EntryWindowTools::updateWordListButton()
{
    UserFiles *f = files();
    if (!f)
        return;
    const bool there = !m_current.isEmpty() && f->wordList().contains(m_current);
    m_wordListButton->setEnabled(!m_current.isEmpty());
    m_wordListButton->setText(there ? kRemove : kAdd);
    m_wordListButton->setToolTip(m_current.isEmpty()
                                     ? QString()
                                     : (there ? QStringLiteral("把“%1”从生词本中删去")
                                              : QStringLiteral("把“%1”记到生词本里"))
                                           .arg(m_current));
}

void EntryWindowTools::changeTextSize(int steps)
{
    const qreal now = m_parts.view->textPointSize();
    const qreal size = std::clamp(now + steps, UserSettings::kSmallestText,
                                  UserSettings::kLargestText);
    if (UserFiles *f = files())
        f->settings().setEntryTextSize(size);
    else
        m_parts.view->setTextPointSize(size);
}

void EntryWindowTools::applyTextSize()
{
    if (UserFiles *f = files())
        m_parts.view->setTextPointSize(f->settings().entryTextSize());
}

bool EntryWindowTools::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::BackButton) {
            goBack();
            return true;
        }
        if (mouse->button() == Qt::ForwardButton) {
            goForward();
            return true;
        }
    } else if (event->type() == QEvent::Wheel && m_parts.view &&
               watched == m_parts.view->viewport()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            m_wheel += wheel->angleDelta().y();
            const int steps = m_wheel / kNotch;
            m_wheel -= steps * kNotch;
            if (steps != 0)
                changeTextSize(steps);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
