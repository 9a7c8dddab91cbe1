// A small gear train played in the program's view with the motion panel:
// the wheels move on screen, the strip that holds them does not.

#include "AppTestMain.h"
#include "MainWindowSession.h"

#include "app/AppDocument.h"
#include "app/CataloguePane.h"
#include "app/MainFrame.h"
#include "app/MotionDlgBar.h"
#include "app/TolvaneView.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/Triplet.h"
#include "generated/PartIndices.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/MotionManager.h"
#include "model/Unit.h"
#include "parts/RegisterAllParts.h"
#include "parts/gears/Gear.h"
#include "platform/MemoryServices.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QSlider>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace
{

constexpr int kStrip = PartIndex::C002; // 5½" strip
constexpr int kRod = PartIndex::C015;   // 5" axle rod
constexpr int kPinion = PartIndex::C026;
constexpr int kWheel = PartIndex::C027a; // 57 teeth

double TurnOf(CPart* part)
{
    float m[16];
    part->GetMatrix(m);
    return std::atan2(double(m[1]), double(m[0])) * 180.0 / 3.141592653589793;
}

std::set<CPart*> PartSet(CModel& model)
{
    std::set<CPart*> parts;
    for (const auto& part : model.GetParts())
        parts.insert(part.get());
    return parts;
}

} // namespace

class CMechanismPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterAllParts();
    }
    void init() { QVERIFY(m_session.Open(false)); }
    void cleanup() { m_session.Close(); }

    // The pinion's shaft is driven from the panel's first row; ticks of the
    // motion timer, stepped one by one, turn the pinion and the 57-tooth
    // wheel it meshes with. Two pictures of the view differ over the wheel's
    // teeth and not over the far end of the strip.
    void ThePanelPlaysAPinionAndWheelOnTheirStrip()
    {
        CTolvaneView* view = View();
        CModel* model = Model();
        QVERIFY(model->AddPart(view, kStrip));
        CPart* strip = model->GetParts().front().get();
        QCOMPARE(strip->GetCatalogueIndex(), kStrip);

        // The rod chosen in the Parts pane; a click into a hole of the strip
        // puts one in, and the gear is added onto the selected rod.
        QVERIFY(ChooseInPane(kRod));
        auto shaft = [&](int hole, int gearIndex, const char16_t* name)
        {
            model->Select(view, nullptr, 0);
            model->ProcessPick(view, {strip->GetHole(hole)}, 0);
            CPart* rod = strip->GetHole(hole)->GetOccupant();
            if (!rod || rod->GetCatalogueIndex() != kRod)
                return std::pair<CPart*, CUnit*>{nullptr, nullptr};
            model->Select(view, nullptr, 0);
            model->Select(view, rod, 1);
            const std::set<CPart*> before = PartSet(*model);
            if (!model->AddPart(view, gearIndex))
                return std::pair<CPart*, CUnit*>{nullptr, nullptr};
            CPart* gear = nullptr;
            for (CPart* part : PartSet(*model))
                if (!before.count(part) && part->GetCatalogueIndex() == gearIndex)
                    gear = part;
            CUnit* unit = model->NewUnit(name);
            unit->AddMaster(rod);
            unit->AddStop(strip, false);
            unit->SetPivot(rod);
            return std::pair<CPart*, CUnit*>{gear, unit};
        };
        const auto [pinion, pinionShaft] = shaft(3, kPinion, u"Pinion shaft");
        const auto [wheel, wheelShaft] = shaft(5, kWheel, u"Wheel shaft");
        QVERIFY(pinion && wheel && pinionShaft && wheelShaft);
        model->Select(view, nullptr, 0);

        // The panel's first row drives the pinion's shaft at a degree a tick.
        m_session.Frame()->MotionBar()->show();
        g_motionBarDirty = true;
        m_session.Frame()->UpdateBars();
        CMotionDlgBar* panel = m_session.Frame()->MotionPane();
        QComboBox* units = panel->Row(0).unit;
        units->setCurrentIndex(units->findText(QStringLiteral("Pinion shaft")));
        panel->OnUnitSelected(0);
        CMotionManager& motions = model->GetMotions();
        QCOMPARE(motions.GetMotionUnit(0), pinionShaft);
        panel->Row(0).speed->setValue(10);
        QCOMPARE(motions.GetMotionSpeed(0), 100.0f);
        panel->Row(0).pause->click();
        panel->GlobalPause()->click();
        QVERIFY(view->IsMotionRunning());
        // The ticks are stepped here, not left to the clock.
        view->RunMotion(false);
        Idle();
        const QImage first = Picture();

        const double pinionBefore = TurnOf(pinion);
        const double wheelBefore = TurnOf(wheel);
        constexpr int kTicks = 30;
        for (int tick = 0; tick < kTicks; ++tick)
            view->OnMotionTick();
        const double pinionTurned = std::remainder(TurnOf(pinion) - pinionBefore, 360.0);
        const double wheelTurned = std::remainder(TurnOf(wheel) - wheelBefore, 360.0);
        QVERIFY2(std::fabs(std::fabs(pinionTurned) - kTicks) < 1e-2,
                 qPrintable(QString::number(pinionTurned)));
        QVERIFY2(std::fabs(wheelTurned + pinionTurned * 19 / 57) < 1e-2,
                 qPrintable(QString::number(wheelTurned)));
        Idle();
        const QImage second = Picture();
        QCOMPARE(second.size(), first.size());

        // Over the wheel's teeth the picture changed...
        float frame[16];
        wheel->GetMatrix(frame);
        const double tip = dynamic_cast<CGear*>(wheel)->GetTipRadius();
        const SVector3 centre{frame[12], frame[13], frame[14]};
        const SVector3 across{frame[0], frame[1], frame[2]};
        const SVector3 up{frame[4], frame[5], frame[6]};
        int changed = 0, looked = 0;
        for (int k = 0; k < 72; ++k)
        {
            const double a = k * 5.0 * 3.141592653589793 / 180.0;
            for (double r : {tip - 0.04, tip - 0.02})
            {
                const std::optional<QPoint> p =
                    At(centre, across, up, r * std::cos(a), r * std::sin(a), second.devicePixelRatio());
                if (!p || !second.rect().contains(*p))
                    continue;
                ++looked;
                if (first.pixel(*p) != second.pixel(*p))
                    ++changed;
            }
        }
        QVERIFY2(looked > 20, qPrintable(QString::number(looked)));
        QVERIFY2(changed > looked / 10, qPrintable(QStringLiteral("%1 of %2").arg(changed).arg(looked)));

        // ...and over the strip between its last holes it did not.
        float hole[16];
        int still = 0;
        for (int h = 8; h < 10; ++h)
        {
            strip->GetHole(h)->GetWorldMatrix(hole);
            float next[16];
            strip->GetHole(h + 1)->GetWorldMatrix(next);
            for (int k = 1; k < 4; ++k)
            {
                const double t = k / 4.0;
                const SVector3 point{hole[12] + t * (next[12] - hole[12]),
                                     hole[13] + t * (next[13] - hole[13]),
                                     hole[14] + t * (next[14] - hole[14])};
                const std::optional<QPoint> p =
                    At(point, {1, 0, 0}, {0, 1, 0}, 0, 0, second.devicePixelRatio());
                QVERIFY(p && second.rect().contains(*p));
                QCOMPARE(second.pixel(*p), first.pixel(*p));
                ++still;
            }
        }
        QCOMPARE(still, 6);
    }

private:
    struct SVector3
    {
        double x, y, z;
    };

    void Idle() { m_session.Idle(); }
    QImage Picture()
    {
        View()->update();
        Idle();
        return View()->CaptureImage();
    }
    // Where centre + u × across + v × up shows, in the picture's pixels.
    std::optional<QPoint> At(const SVector3& centre, const SVector3& across, const SVector3& up, double u,
                             double v, double) const
    {
        double x = 0, y = 0;
        const CTriplet point(centre.x + u * across.x + v * up.x, centre.y + u * across.y + v * up.y,
                             centre.z + u * across.z + v * up.z);
        if (!View()->ProjectToWindow(point, x, y))
            return std::nullopt;
        return QPoint(int(std::floor(x + 0.5)), int(std::floor(y + 0.5)));
    }
    bool ChooseInPane(int index) { return m_session.ChooseInPane(index, false) != nullptr; }
    CTolvaneView* View() const { return m_session.View(); }
    CModel* Model() const { return m_session.Frame()->ActiveDocument()->Model(); }

    CMainWindowSession m_session;
};

TOLVANE_QTEST_MAIN(CMechanismPlayTest)
#include "MechanismPlayTest.moc"
