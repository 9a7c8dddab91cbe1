/*
 * Tests the settings store, and the table of known values above it, on a real INI file in a
 * temporary folder. Each test starts with an empty file, so whatever it reads without writing
 * first is a default. init() installs the profile as a global service, through which the static
 * functions of CProfileTable reach it. Many tests therefore write raw sections and keys through
 * m_profile and read them back through the table, which fixes the names under which the table
 * stores its values.
 */
#include "AppTestMain.h"

#include "app/QtProfile.h"
#include "platform/ProfileTable.h"

#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <set>

// The profile on a real settings file: the table, the C-locale numbers and
// the numbered scheme and set sub-keys.
class CProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("Tolvane.conf"));
        m_profile = std::make_unique<CQtProfile>(m_path);
        // Only the profile is installed and the other three services stay null, so the functions
        // tested here have to manage with the profile alone.
        InstallServices({m_profile.get(), nullptr, nullptr, nullptr});
    }
    void cleanup()
    {
        // The global service pointer is cleared before the profile is destroyed, as it would
        // dangle otherwise. The folder goes last because a profile may still write its file while
        // it is being destroyed.
        InstallServices({});
        m_profile.reset();
        m_dir.reset();
    }

    void ValuesSurviveTheStore()
    {
        m_profile->SetInt(u"Settings", u"Rendering", 2);
        m_profile->SetInt(u"Settings", u"BackgroundColour", 0xFFFFD9);
        // Comma, quotes, equals sign and semicolon have a meaning in INI files and the umlaut is
        // outside ASCII, so this value survives only if it is escaped properly.
        m_profile->SetString(u"Settings", u"Author", u"J\u00f6rg, \"B\" = 1;2");
        m_profile->SetString(u"Schemes\\3", u"Name", u"Red");
        m_profile->Sync();
        // The second profile reads the file itself, which is why Sync() comes first. The defaults
        // passed below differ from the stored values, so a lost value cannot go unnoticed.
        CQtProfile reopened(m_path);
        QCOMPARE(reopened.GetInt(u"Settings", u"Rendering", 4), 2);
        QCOMPARE(reopened.GetInt(u"Settings", u"BackgroundColour", 0), 0xFFFFD9);
        QVERIFY(reopened.GetString(u"Settings", u"Author", u"") == u"J\u00f6rg, \"B\" = 1;2");
        QVERIFY(reopened.GetString(u"Schemes\\3", u"Name", u"") == u"Red");
        // A section name with a backslash is a sub-key of the section.
        QSettings raw(m_path, QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Schemes/3/Name")).toString(), QStringLiteral("Red"));
    }

    void MissingOrMalformedIntegersGiveTheDefault()
    {
        QCOMPARE(m_profile->GetInt(u"Settings", u"Nothing", 7), 7);
        // The key exists here but its text is no number, which counts as missing. Blanks around a
        // number are accepted: " 2 " gives 2 and not the default 4.
        m_profile->SetString(u"Settings", u"Wireframe", u"yes");
        QCOMPARE(m_profile->GetInt(u"Settings", u"Wireframe", 0), 0);
        m_profile->SetString(u"Settings", u"Rendering", u" 2 ");
        QCOMPARE(m_profile->GetInt(u"Settings", u"Rendering", 4), 2);
    }

    void SubKeysAndDeletion()
    {
        m_profile->SetString(u"Sets\\0", u"Name", u"A");
        m_profile->SetInt(u"Sets\\0", u"27j", -1);
        m_profile->SetString(u"Sets\\1", u"Name", u"B");
        m_profile->SetInt(u"Sets", u"Loose", 1); // a value of the section itself is no sub-key
        std::vector<std::u16string> keys = m_profile->GetSubKeys(u"Sets");
        QCOMPARE(keys.size(), size_t(2));
        // Deleting takes all values of the one sub-key and leaves its neighbour alone. The
        // defaults "gone" and 0 differ from the stored "A" and -1, so they show that the values
        // are really gone.
        m_profile->DeleteSection(u"Sets\\0");
        QVERIFY(m_profile->GetString(u"Sets\\0", u"Name", u"gone") == u"gone");
        QCOMPARE(m_profile->GetInt(u"Sets\\0", u"27j", 0), 0);
        QVERIFY(m_profile->GetString(u"Sets\\1", u"Name", u"") == u"B");
        QVERIFY(m_profile->GetSubKeys(u"Nothing").empty());
    }

    // The longest number at the start of the text counts, so "2.5mm" gives 2.5 and "1,5" gives 1.
    // Text without a number, and results that are not finite, give 0.
    void DecimalsAreReadInTheCLocale_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "10" << 10.0;
        QTest::newRow("fraction") << "0.0625" << 0.0625;
        QTest::newRow("leading blanks and sign") << "  +1.5" << 1.5;
        QTest::newRow("exponent") << "1e-2" << 0.01;
        QTest::newRow("trailing text") << "2.5mm" << 2.5;
        QTest::newRow("decimal comma stops the number") << "1,5" << 1.0;
        QTest::newRow("not a number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("infinite") << "inf" << 0.0;
        QTest::newRow("overflow") << "1e999" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
    }
    void DecimalsAreReadInTheCLocale()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(CProfileTable::ParseDecimal(ToU16(text)), value);
    }

    void StepSettings()
    {
        // Nothing is stored yet, so indices 0 to 3 give the built-in steps, and an index outside
        // that range gives 0.
        QCOMPARE(CProfileTable::GetStepSetting(0), 10.0);
        QCOMPARE(CProfileTable::GetStepSetting(1), 1.0);
        QCOMPARE(CProfileTable::GetStepSetting(2), 0.0625);
        QCOMPARE(CProfileTable::GetStepSetting(3), 0.015625);
        QCOMPARE(CProfileTable::GetStepSetting(4), 0.0);
        QCOMPARE(CProfileTable::GetStepSetting(-1), 0.0);
        // A stored text that is no number gives 0 here and not the built-in 0.0625, unlike
        // GetInt(), which falls back to its default.
        CProfileTable::SetText(EProfileValue::bigLinearStep, u"abc");
        QCOMPARE(CProfileTable::GetStepSetting(2), 0.0);
        CProfileTable::SetText(EProfileValue::smallAngularStep, u"2.5");
        QCOMPARE(CProfileTable::GetStepSetting(1), 2.5);
    }

    void TableNamesEachValueOnce()
    {
        // Two entries with the same section and name would overwrite each other in the store;
        // insert() reports a repeated name through its second member.
        std::set<std::u16string> seen;
        for (const SProfileValueDef& def : CProfileTable::All())
        {
            std::u16string full(def.section);
            full += u'\\';
            full += def.name;
            QVERIFY2(seen.insert(full).second, qPrintable(ToQString(full)));
        }
        QCOMPARE(CProfileTable::GetInt(EProfileValue::rendering), 4);
        QCOMPARE(CProfileTable::GetInt(EProfileValue::backgroundColour), 0xFFFFD9);
        QCOMPARE(CProfileTable::GetInt(EProfileValue::applicationLook), 210);
        QCOMPARE(CProfileTable::GetInt(EProfileValue::childFrame, 1), 1);
    }

    void SchemesAreNumberedFromTheFirstGap()
    {
        m_profile->SetString(u"Schemes\\0", u"Name", u"Zero");
        m_profile->SetString(u"Schemes\\2", u"Name", u"Two");
        // Counting stops at the first missing number: 0 exists and 1 does not, so the count is 1
        // although scheme 2 is there and can still be read by its number.
        QCOMPARE(CProfileTable::CountSchemes(), 1);
        QVERIFY(CProfileTable::GetSchemeName(2) == u"Two");
        QVERIFY(CProfileTable::GetSchemeName(1).empty());
    }

    // Only sub-keys named as the program names them count; the others are
    // passed over instead of being taken for scheme 0.
    void EnumerationPassesOverForeignSubKeys()
    {
        m_profile->SetString(u"Schemes\\0", u"Name", u"Zero");
        m_profile->SetString(u"Schemes\\2", u"Name", u"Two");
        m_profile->SetString(u"Schemes\\10", u"Name", u"Ten");
        m_profile->SetString(u"Schemes\\backup", u"Name", u"Zero");
        m_profile->SetString(u"Schemes\\07", u"Name", u"Seven");
        m_profile->SetString(u"Schemes\\-1", u"Name", u"Minus");
        // The set would hide a number listed twice, so each insertion is checked as well. "07" and
        // "-1" are left out although they parse as integers, while "10" shows that more than one
        // digit is accepted.
        std::set<int32_t> numbers;
        for (int32_t n : CProfileTable::ListSchemes())
            QVERIFY(numbers.insert(n).second);
        QCOMPARE(numbers, (std::set<int32_t>{0, 2, 10}));
        QVERIFY(CProfileTable::ListSets().empty());
    }

    void FindIsExactAndCaseSensitive()
    {
        // The lower-case name has the lower number, so a search that ignored case would find 0 for
        // "Big Crane" instead of 1.
        m_profile->SetString(u"Sets\\0", u"Name", u"big crane");
        m_profile->SetString(u"Sets\\1", u"Name", u"Big Crane");
        QCOMPARE(CProfileTable::FindSet(u"Big Crane"), 1);
        QCOMPARE(CProfileTable::FindSet(u"big crane"), 0);
        QCOMPARE(CProfileTable::FindSet(u"Big"), -1);
        QCOMPARE(CProfileTable::FindScheme(u"Big Crane"), -1);
    }

    void DeletingTheDefaultResetsIt()
    {
        m_profile->SetString(u"Schemes\\0", u"Name", u"A");
        m_profile->SetString(u"Schemes\\1", u"Name", u"B");
        m_profile->SetInt(u"Schemes\\1", u"27j", 255);
        // The default is kept as a scheme's number. Deleting scheme 0 does not renumber scheme 1,
        // so the default stays valid; only deleting scheme 1 itself sets it to -1.
        CProfileTable::SetInt(EProfileValue::defaultScheme, 1);
        CProfileTable::DeleteScheme(0);
        QCOMPARE(CProfileTable::GetDefaultScheme(), 1);
        QCOMPARE(CProfileTable::GetSchemeInt(1, u"27j", -1), 255);
        CProfileTable::DeleteScheme(1);
        QCOMPARE(CProfileTable::GetDefaultScheme(), -1);
        QCOMPARE(CProfileTable::GetSchemeInt(1, u"27j", -1), -1);
        QCOMPARE(CProfileTable::CountSchemes(), 0);

        m_profile->SetString(u"Sets\\0", u"Name", u"A");
        m_profile->SetInt(u"Sets\\0", u"12", -1);
        CProfileTable::SetInt(EProfileValue::defaultSet, 0);
        // Values of a set are read without a default argument, and a missing one gives 0, so the
        // -1 stored for "12" can be told from the absent "13".
        QCOMPARE(CProfileTable::GetSetInt(0, u"12"), -1);
        QCOMPARE(CProfileTable::GetSetInt(0, u"13"), 0);
        CProfileTable::DeleteSet(0);
        QCOMPARE(CProfileTable::GetDefaultSet(), -1);
        QCOMPARE(CProfileTable::GetSetInt(0, u"12"), 0);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept beside the profile so that a test can open the same file a second time, through another
    // profile or plain QSettings.
    QString m_path;
    std::unique_ptr<CQtProfile> m_profile;
};

TOLVANE_QTEST_MAIN(CProfileTest)
#include "ProfileTest.moc"
