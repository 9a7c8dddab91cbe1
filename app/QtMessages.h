#pragma once

#include "platform/Services.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Message boxes by string-table id. A box asked for while a view paints is
// shown once the paint is over: a modal loop inside painting would re-enter
// the drawing. The caller then gets the answer that changes nothing.
class CQtMessages : public IMessages
{
public:
    struct SRequest
    {
        int32_t stringId;
        QString text;
        MessageButtons buttons;
        QMessageBox::Icon icon;
        // The button Enter presses; NoButton: the box's own choice.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    using Presenter = std::function<MessageAnswer(const SRequest&)>;

    CQtMessages();
    ~CQtMessages() override;

    MessageAnswer Show(int32_t stringId, std::u16string_view text, MessageButtons buttons) override;
    // A text of the desktop's own (a printer's or the network's reason)
    // with the icon it needs.
    MessageAnswer ShowText(const QString& text, MessageButtons buttons, QMessageBox::Icon icon);

    // Replaces the message box (tests record the requests instead).
    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }

    static QMessageBox::Icon IconFor(int32_t stringId, MessageButtons buttons);
    static QMessageBox::StandardButton DefaultButtonFor(int32_t stringId);
    // The answer of a box that could not be asked now.
    static MessageAnswer QuietAnswer(MessageButtons buttons);
    static MessageAnswer ShowBox(const SRequest& request);

    // Marks the time a view spends painting.
    class CPaintScope
    {
    public:
        CPaintScope() { ++s_painting; }
        ~CPaintScope() { --s_painting; }
        CPaintScope(const CPaintScope&) = delete;
        CPaintScope& operator=(const CPaintScope&) = delete;
    };
    static bool IsPainting() { return s_painting > 0; }

private:
    MessageAnswer Ask(SRequest request);
    void ShowDeferred();

    Presenter m_presenter;
    std::vector<SRequest> m_deferred;
    bool m_deferredPending = false;
    std::shared_ptr<bool> m_alive;
    static int s_painting;
};

// An error box with a text of the desktop's own (a printer's or the
// network's reason).
void ShowErrorText(const QString& text);
