// The desktop program with the catalogue families: a saved model of a strip
// bolted to a plate opens in the main window as the command line and drops
// open it, shows its parts, saves again through File > Save and names its
// selected nut in the status bar.

#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "resources/CommandIds.h"
#include "tests/support/FakeView.h"
#include "tests/support/JoinView.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kStrip = PartIndex::C002; // 5 1/2 inches, 11 holes
constexpr int kPlate = PartIndex::C073; // 3 by 1 1/2 inches

// Colours as the model stores them (0x00BBGGRR).
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kYellow = 0x00FFFF;

// A view without a window that owns the temporary unit a hole click leaves,
// as the program's view does.
using CBuildView = CJoinView;

CPart* FindPart(CModel& model, int index)
{
    for (const auto& part : model.GetParts())
        if (part->GetCatalogueIndex() == index)
            return part.get();
    return nullptr;
}

// A plate, a bolt clicked into its first hole, a strip and a nut added on
// the bolt, each part in its own colour; saved at the path.
bool SaveBoltedPlate(const QString& path)
{
    CTolvaneDoc document;
    if (!document.OnNewDocument())
        return false;
    CModel& model = *document.GetModel();
    {
        CFakeDocument recorder;
        CBuildView view(&model, &recorder);
        if (!model.AddPart(&view, kPlate))
            return false;
        CPart* plate = FindPart(model, kPlate);
        model.BuildHoles();
        if (!plate || plate->GetHole(0)->OnPick(&view, &model, 0, 1) != 1 || !model.AddPart(&view, kStrip) ||
            !model.AddNut(&view))
            return false;
        model.Select(&view, nullptr, 0);
    }
    CPart* plate = FindPart(model, kPlate);
    CPart* strip = FindPart(model, kStrip);
    CPart* bolt = FindPart(model, CModel::kBolt);
    CPart* nut = FindPart(model, CModel::kNut);
    if (model.GetPartCount() != 4 || !plate || !strip || !bolt || !nut)
        return false;
    plate->SetColour(kGreen);
    strip->SetColour(kRed);
    bolt->SetColour(kBlue);
    nut->SetColour(kYellow);
    return document.OnSaveDocument(path.toStdU16String());
}

// What a saved part must keep: its kind, colour and place.
struct SPartRecord
{
    int index;
    int32_t colour;
    std::array<float, 16> matrix;
};

std::vector<SPartRecord> Records(CModel& model)
{
    std::vector<SPartRecord> records;
    for (const auto& part : model.GetParts())
    {
        SPartRecord record{part->GetCatalogueIndex(), part->GetColour(), {}};
        part->GetMatrix(record.matrix.data());
        records.push_back(record);
    }
    return records;
}

bool SameRecords(const std::vector<SPartRecord>& a, const std::vector<SPartRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i].index != b[i].index || a[i].colour != b[i].colour)
            return false;
        for (int k = 0; k < 16; ++k)
            if (std::abs(a[i].matrix[k] - b[i].matrix[k]) > 1e-6f)
                return false;
    }
    return true;
}

enum EHue
{
    kOtherHue,
    kRedHue,
    kGreenHue,
    kBlueHue,
    kYellowHue
};

// Lit colours keep the proportions of their channels.
EHue HueOf(QColor c)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    if (r > 2 * g + 10 && r > 2 * b + 10)
        return kRedHue;
    if (g > 2 * r + 10 && g > 2 * b + 10)
        return kGreenHue;
    if (b > 2 * r + 10 && b > 2 * g + 10)
        return kBlueHue;
    if (r > 2 * b + 10 && g > 2 * b + 10 && std::abs(r - g) < (r + g) / 4)
        return kYellowHue;
    return kOtherHue;
}

// Pixels of each hue in the middle third of the picture, both ways.
std::array<int, 5> HuesInTheMiddle(const QImage& image)
{
    std::array<int, 5> counts{};
    const int w = image.width(), h = image.height();
    for (int y = h / 3; y < 2 * h / 3; ++y)
        for (int x = w / 3; x < 2 * w / 3; ++x)
            ++counts[HueOf(image.pixelColor(x, y))];
    return counts;
}

CTolvaneView* ActiveView(CMainFrame& frame)
{
    return qobject_cast<CTolvaneView*>(frame.FindActiveView());
}

} // namespace

class CRealModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterAllParts(); }
    void init()
    {
        m_services.Install();
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("bolted.mdl"));
        QVERIFY(SaveBoltedPlate(m_path));
    }
    void cleanup()
    {
        m_services.Remove();
        m_dir.reset();
    }

    void OpenedModelShowsItsPartsUnderItsName()
    {
        CMainFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        frame.resize(1024, 768);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CAppDocument* document = frame.OpenDocumentFile(m_path);
        QVERIFY(document);
        QCOMPARE(document->Model()->GetPartCount(), size_t(4));
        QVERIFY(m_services->messages.m_shown.empty());
        // The title the window manager shows, the modified mark resolved.
        QTRY_COMPARE(frame.windowHandle()->title(), QStringLiteral("bolted.mdl - Tolvane"));

        CTolvaneView* view = ActiveView(frame);
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible() && view->width() > 200 && view->height() > 200);
        const std::array<int, 5> hues = HuesInTheMiddle(view->grabFramebuffer());
        const QByteArray seen = QStringLiteral("red %1, green %2, blue %3, yellow %4, other %5")
                                    .arg(hues[kRedHue])
                                    .arg(hues[kGreenHue])
                                    .arg(hues[kBlueHue])
                                    .arg(hues[kYellowHue])
                                    .arg(hues[kOtherHue])
                                    .toUtf8();
        // The strip and the plate are large enough to be seen from anywhere
        // the view may start.
        QVERIFY2(hues[kRedHue] > 50, seen.constData());
        QVERIFY2(hues[kGreenHue] > 50, seen.constData());
    }

    void SaveWritesAModelThatOpensAgainWithTheSameParts()
    {
        std::vector<SPartRecord> saved;
        {
            CMainFrame frame;
            QVERIFY(frame.Create([] { return 24; }));
            frame.show();
            CAppDocument* document = frame.OpenDocumentFile(m_path);
            CTolvaneView* view = ActiveView(frame);
            QVERIFY(document && view);
            CModel* model = document->Model();
            model->BuildHoles();
            // A second bolt with its nut in the plate's last hole, clicked
            // in the window's own view.
            CPart* plate = FindPart(*model, kPlate);
            QVERIFY(plate);
            model->Select(view, nullptr, 0);
            CHole* last = plate->GetHoles().back().get();
            QCOMPARE(last->OnPick(view, model, 0, 1), 1);
            QVERIFY(model->AddNut(view));
            model->Select(view, nullptr, 0);
            QCOMPARE(model->GetPartCount(), size_t(6));
            QVERIFY(document->IsModified());
            QCOMPARE(frame.windowHandle()->title(), QStringLiteral("bolted.mdl* - Tolvane"));

            frame.Commands().Trigger(Cmd::fileSave);
            QVERIFY(!document->IsModified());
            QVERIFY(m_services->messages.m_shown.empty());
            QTRY_COMPARE(frame.windowHandle()->title(), QStringLiteral("bolted.mdl - Tolvane"));
            saved = Records(*model);
            frame.CloseDocument(document);
        }

        CTolvaneDoc reread;
        QVERIFY(reread.OnOpenDocument(m_path.toStdU16String()));
        QVERIFY(SameRecords(Records(*reread.GetModel()), saved));
        // Both bolts hold their nuts in the file.
        int fastened = 0;
        for (const auto& part : reread.GetModel()->GetParts())
            if (part->GetCatalogueIndex() == CModel::kNut && part->GetHole(0)->GetOccupant() &&
                part->GetHole(0)->GetOccupant()->GetCatalogueIndex() == CModel::kBolt)
                ++fastened;
        QCOMPARE(fastened, 2);

        CMainFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        CAppDocument* document = frame.OpenDocumentFile(m_path);
        QVERIFY(document);
        QVERIFY(SameRecords(Records(*document->Model()), saved));
    }

    // A click on the drawn strip picks it: the pick draws the parts' display
    // lists in selection mode.
    void ClickOnAPartSelectsIt()
    {
        CMainFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        frame.resize(1024, 768);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CAppDocument* document = frame.OpenDocumentFile(m_path);
        CTolvaneView* view = ActiveView(frame);
        QVERIFY(document && view);
        QTRY_VERIFY(view->isVisible() && view->width() > 200 && view->height() > 200);
        const QImage image = view->grabFramebuffer();
        // A red pixel well inside the strip, in widget coordinates.
        QPoint onStrip(-1, -1);
        for (int y = image.height() / 3; y < 2 * image.height() / 3 && onStrip.x() < 0; ++y)
            for (int x = image.width() / 2; x < 2 * image.width() / 3 && onStrip.x() < 0; ++x)
                if (HueOf(image.pixelColor(x, y)) == kRedHue &&
                    HueOf(image.pixelColor(x, y + 4)) == kRedHue &&
                    HueOf(image.pixelColor(x + 4, y)) == kRedHue)
                    onStrip = QPoint(x + 2, y + 2);
        QVERIFY(onStrip.x() >= 0);
        const qreal ratio = view->devicePixelRatioF();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(onStrip.x() / ratio), int(onStrip.y() / ratio)));
        CModel* model = document->Model();
        QCOMPARE(model->CountSelected(view), 1);
        QCOMPARE(model->GetFirstSelected(view), FindPart(*model, kStrip));
    }

    void OneSelectedNutShowsInThePartPane()
    {
        CMainFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        frame.show();
        CAppDocument* document = frame.OpenDocumentFile(m_path);
        CTolvaneView* view = ActiveView(frame);
        QVERIFY(document && view);
        CModel* model = document->Model();
        CPart* nut = FindPart(*model, CModel::kNut);
        QVERIFY(nut);
        model->Select(view, nut, 1);
        frame.OnIdleUpdate();
        QCOMPARE(frame.PartPane()->text(), QStringLiteral("37a - Nut"));
        model->Select(view, FindPart(*model, kStrip), 1);
        frame.OnIdleUpdate();
        QVERIFY2(frame.PartPane()->text().startsWith(QStringLiteral("2 - ")),
                 qPrintable(frame.PartPane()->text()));
    }

private:
    CTestServices m_services;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

TOLVANE_QTEST_MAIN(CRealModelTest)
#include "RealModelTest.moc"
