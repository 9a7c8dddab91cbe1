/*
 * Turns message requests into Qt message boxes, choosing icon and default button from the string
 * id. Show and ShowText both end in Ask, which calls the presenter at once or, during painting,
 * queues the request, starts a zero timer and returns QuietAnswer. ShowDeferred later presents the
 * queue, and those answers are dropped because the callers have long gone on.
 */
#include "app/QtMessages.h"

#include "app/AppResources.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QTimer>

// A counter and not a flag, so nested paint scopes work: painting ends when the outermost one
// closes.
int CQtMessages::s_painting = 0;

// The timer's callback holds a weak reference to m_alive. Its context is qApp, which may outlive
// this object, so the flag is how the callback learns that this pointer is no longer valid.
CQtMessages::CQtMessages() : m_presenter(&CQtMessages::ShowBox), m_alive(std::make_shared<bool>(true)) {}

CQtMessages::~CQtMessages()
{
    *m_alive = false;
}

MessageAnswer CQtMessages::Show(int32_t stringId, std::u16string_view text, MessageButtons buttons)
{
    // A given text replaces the one from the string table, but the id still decides the icon and
    // the default button.
    return Ask({stringId, text.empty() ? LoadQString(stringId) : ToQString(text), buttons,
                IconFor(stringId, buttons), DefaultButtonFor(stringId)});
}

MessageAnswer CQtMessages::ShowText(const QString& text, MessageButtons buttons, QMessageBox::Icon icon)
{
    return Ask({0, text, buttons, icon, QMessageBox::NoButton});
}

MessageAnswer CQtMessages::Ask(SRequest request)
{
    if (!IsPainting())
        return m_presenter(request);
    // Copied first, because the request is moved into the queue before the quiet answer is worked
    // out.
    const MessageButtons buttons = request.buttons;
    m_deferred.push_back(std::move(request));
    // One timer serves the whole queue: three requests in one paint start it once and are shown in
    // the order they came.
    if (!m_deferredPending)
    {
        m_deferredPending = true;
        std::weak_ptr<bool> alive = m_alive;
        QTimer::singleShot(0, qApp,
                           [this, alive]
                           {
                               if (auto lock = alive.lock(); lock && *lock)
                                   ShowDeferred();
                           });
    }
    return QuietAnswer(buttons);
}

void CQtMessages::ShowDeferred()
{
    // The flag is reset and the queue swapped out before any box opens. A box runs its own event
    // loop, in which new requests may be queued; they go into the fresh vector with a timer of
    // their own and do not disturb this loop.
    m_deferredPending = false;
    std::vector<SRequest> requests;
    requests.swap(m_deferred);
    for (const SRequest& request : requests)
        m_presenter(request);
}

void ShowErrorText(const QString& text)
{
    IMessages* messages = Services().messages;
    // The cast of a null pointer gives null, so a missing service falls through both branches and
    // nothing is shown. Other implementations get the text through Show, without the critical
    // icon.
    if (auto* qt = dynamic_cast<CQtMessages*>(messages))
        qt->ShowText(text, MessageButtons::ok, QMessageBox::Critical);
    else if (messages)
        messages->Show(0, ToU16(text), MessageButtons::ok);
}

QMessageBox::Icon CQtMessages::IconFor(int32_t stringId, MessageButtons buttons)
{
    if (stringId == Str::latestVersion)
        return QMessageBox::Information;
    if (stringId == Str::tooFewColours)
        return QMessageBox::Critical;
    switch (stringId)
    {
    case Str::lowColourWarning:
    case Str::incompatibleHole:
    case Str::incompatiblePart:
        return QMessageBox::Information;
    case Str::unitNameTaken:
    case Str::unitIncomplete:
    case Str::unitWithoutArrow:
        return QMessageBox::Critical;
    case Str::deleteSchemeQuestion:
    case Str::deleteUnitQuestion:
    case Str::deleteSetQuestion:
        return QMessageBox::Warning;
    default:
        break;
    }
    // Reached by ids without an icon of their own: yes/no questions get the question mark, other
    // button sets the warning sign.
    switch (buttons)
    {
    case MessageButtons::yesNo:
    case MessageButtons::yesNoCancel:
        return QMessageBox::Question;
    default:
        return QMessageBox::Warning;
    }
}

QMessageBox::StandardButton CQtMessages::DefaultButtonFor(int32_t stringId)
{
    // Moving much of the model is seldom meant: Enter keeps it where it is.
    // Deleting for good is seldom meant either: Enter keeps it.
    switch (stringId)
    {
    case Str::bigMove:
        return QMessageBox::Cancel;
    case Str::deleteSchemeQuestion:
    case Str::deleteUnitQuestion:
    case Str::deleteSetQuestion:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

MessageAnswer CQtMessages::QuietAnswer(MessageButtons buttons)
{
    // Cancel wins where the set has it, so yesNoCancel gives cancel and not no.
    switch (buttons)
    {
    case MessageButtons::okCancel:
    case MessageButtons::yesNoCancel:
        return MessageAnswer::cancel;
    case MessageButtons::yesNo:
        return MessageAnswer::no;
    case MessageButtons::abortRetryIgnore:
        return MessageAnswer::ignore;
    default:
        return MessageAnswer::ok;
    }
}

MessageAnswer CQtMessages::ShowBox(const SRequest& request)
{
    QMessageBox::StandardButtons standard;
    switch (request.buttons)
    {
    case MessageButtons::ok:
        standard = QMessageBox::Ok;
        break;
    case MessageButtons::okCancel:
        standard = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case MessageButtons::yesNo:
        standard = QMessageBox::Yes | QMessageBox::No;
        break;
    case MessageButtons::yesNoCancel:
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case MessageButtons::abortRetryIgnore:
        standard = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        break;
    }
    QMessageBox box(request.icon, LoadQString(Str::appName), request.text, standard,
                    QApplication::activeWindow());
    // Left unset for NoButton, so that Qt picks the default itself.
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    switch (box.exec())
    {
    case QMessageBox::Cancel:
        return MessageAnswer::cancel;
    case QMessageBox::Yes:
        return MessageAnswer::yes;
    case QMessageBox::No:
        return MessageAnswer::no;
    case QMessageBox::Abort:
        return MessageAnswer::abort;
    case QMessageBox::Retry:
        return MessageAnswer::retry;
    case QMessageBox::Ignore:
        return MessageAnswer::ignore;
    case QMessageBox::Ok:
        return MessageAnswer::ok;
    default:
        // Closed with Escape or the title bar: the box's escape button answered.
        return QuietAnswer(request.buttons);
    }
}
