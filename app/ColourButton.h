#pragma once

#include <QFrame>
#include <QToolButton>

#include <cstdint>
#include <functional>
#include <list>
#include <optional>

class QGridLayout;
class QLabel;
class QVBoxLayout;

// Colours are kept as the profile and the models store them: 0x00BBGGRR.
QColor ColourRefToQColor(int32_t colour);
int32_t QColorToColourRef(const QColor& colour);

// The full colour chooser ("More..." and Choose Background Colour): the
// colour chosen, or none when cancelled. Tests put their own in place.
using ColourChooser = std::function<std::optional<int32_t>(QWidget* parent, int32_t initial)>;
std::optional<int32_t> ChooseColour(QWidget* parent, int32_t initial);
void SetColourChooser(ColourChooser chooser);

// The swatch panel of a colour button's drop-down: an automatic entry, the
// standard colours, the document's colours and "More...".
class CColourPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CColourPopup(QWidget* parent);

    void SetAutomatic(const QString& label, std::optional<int32_t> colour);
    void SetDocumentColours(const QString& label, const std::list<int32_t>& colours);

    QToolButton* AutomaticButton() const { return m_automatic; }
    QToolButton* MoreButton() const { return m_more; }
    // The swatches of the document's colours, in their order.
    QList<QToolButton*> DocumentSwatches() const { return m_documentSwatches; }
    QList<QToolButton*> StandardSwatches() const { return m_standardSwatches; }

signals:
    void Picked(int32_t colour, bool automatic);
    void MoreAsked();

private:
    QToolButton* AddSwatch(QGridLayout* grid, int n, int32_t colour);

    QToolButton* m_automatic;
    std::optional<int32_t> m_automaticColour;
    QLabel* m_documentLabel;
    QWidget* m_documentGrid;
    QGridLayout* m_documentLayout;
    QList<QToolButton*> m_documentSwatches;
    QList<QToolButton*> m_standardSwatches;
    QToolButton* m_more;
};

// A button that shows a colour and pops up the swatches to choose another.
class CColourButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CColourButton(QWidget* parent = nullptr);

    void SetColour(int32_t colour);
    int32_t Colour() const { return m_colour; }
    void SetAutomatic(const QString& label, std::optional<int32_t> colour)
    {
        m_popup->SetAutomatic(label, colour);
    }
    void SetDocumentColours(const QString& label, const std::list<int32_t>& colours)
    {
        m_popup->SetDocumentColours(label, colours);
    }
    CColourPopup* Popup() const { return m_popup; }
    void ShowPopup();

signals:
    // A colour of the popup or the full chooser; automatic for the
    // automatic entry.
    void ColourPicked(int32_t colour, bool automatic);

private:
    void UpdateIcon();

    CColourPopup* m_popup;
    class QMenu* m_menu;
    int32_t m_colour = 0;
};
