#include "ScanInputs.h"
#include "ScanText.h"

#include <QRandomGenerator>
#include <QTest>

using vaxo::SecretScanner;
using vaxo::test::described;
using vaxo::test::qs;

// The scan skips the parts of a text where a rule cannot match. These tests hold it to the plain scan
// that runs every rule over the whole text: the findings must be identical, on texts built to sit on
// the edges of the shortcuts (key names cut short, signs without values, runs one character too short,
// letters that case folding turns into ASCII, quotes that do not close).
class ScanWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsPlainScanOnRandomTexts_data();
    void sameAsPlainScanOnRandomTexts();
    void sameAsPlainScanOnLargeTexts();
};

namespace {

const char16_t *const kPieces[] = {
    u"password",
    u"PASSWD",
    u"pwd",
    u"secret",
    u"Secrets",
    u"token",
    u"api_key",
    u"api-keys",
    u"apikey",
    u"access_key",
    u"SECRET-KEY",
    u"private_keys",
    u"session_key",
    u"client_secret",
    u"auth_token",
    u"authorization",
    u"credentials",
    u"passphrase",
    u"pass",
    u"ey",
    u"key",
    u"status",
    u"=",
    u":",
    u":=",
    u"=>",
    u"= ",
    u": ",
    u"\t",
    u" ",
    u"  ",
    u"\n",
    u"\r\n",
    u"\"",
    u"'",
    u"`",
    u",",
    u";",
    u"(",
    u"]",
    u"{",
    u"<",
    u"Bearer ",
    u"basic\t",
    u"Token ",
    u"bearer",
    u"-----BEGIN RSA PRIVATE KEY-----",
    u"-----BEGIN PRIVATE KEY-----",
    u"-----END PRIVATE KEY-----",
    u"-----",
    u"AKIA",
    u"ASIA",
    u"APKA",
    u"AIza",
    u"ghp_",
    u"gho_",
    u"github_pat_",
    u"xoxb-",
    u"xoxp-",
    u"sk-",
    u"sk_live_",
    u"rk_test_",
    u"npm_",
    u"eyJ",
    u".",
    u"..",
    u"-",
    u"_",
    u"/",
    u"~",
    u"+",
    u"==",
    u"abc",
    u"hunter22",
    u"x9",
    u"Zq8xLm2Vb7",
    u"0123456789",
    u"ABCDEFGHIJKLMNOP",
    u"abcdefghijklmnopqrstuvwxyz",
    u"Nc4Rt1Wy6Hp3Kd",
    u"aaaaaaaaaa",
    u"a-a-a-a-a-",
    u"QRSTUV",
    u"Basic dXNlcjpwYXNz1",
    u"IOSFODNN7EXAMPLE",
    u"eyJhbGciO.eyJzdWIi.SflKxwRJ",
    u"Zq8xLm2Vb7Nc4Rt1Wy6Hp3KdZq8xLm2Vb7Nc",
    u"=\"Zq8xLm2Vb7 Nc4\"",
    u"\u017F",
    u"\u212A",
    u"\u00DF",
    u"\u0130",
    u"\uFB06",
    u"\u00E9",
    u"e\u0301",
    u"\u2014",
    u"\u00A0",
    u"\u2028",
    u"\U0001F600",
    u"\U0001F511",
    u"\xD800",
    u"\xDC00",
    u"\u200D",
    u"\u0663",
};

std::u16string randomText(QRandomGenerator &rng, int pieces)
{
    std::u16string text;
    for (int i = 0; i < pieces; ++i) {
        const std::u16string piece = kPieces[rng.bounded(int(std::size(kPieces)))];
        text += rng.bounded(4) == 0 ? piece.substr(0, size_t(rng.bounded(int(piece.size())) + 1)) : piece;
    }
    return text;
}

} // namespace

void ScanWindowsTest::sameAsPlainScanOnRandomTexts_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("texts");
    QTest::newRow("short") << 4 << 6000;
    QTest::newRow("medium") << 16 << 4000;
    QTest::newRow("long") << 80 << 800;
}

void ScanWindowsTest::sameAsPlainScanOnRandomTexts()
{
    QFETCH(int, pieces);
    QFETCH(int, texts);
    QRandomGenerator rng(quint32(pieces) * 7919u);
    int withFindings = 0;
    for (int i = 0; i < texts; ++i) {
        const std::u16string text = randomText(rng, 1 + rng.bounded(pieces));
        const auto fast = SecretScanner::findings(text);
        const auto plain = SecretScanner::plainFindings(text);
        if (fast != plain)
            QFAIL(qPrintable(QStringLiteral("differs on \"%1\": %2 vs %3")
                                 .arg(qs(text), described(fast).join(' '), described(plain).join(' '))));
        withFindings += plain.empty() ? 0 : 1;
    }
    // The texts must exercise the rules, not only the empty case.
    QVERIFY2(withFindings > texts / 50, qPrintable(QString::number(withFindings)));
}

void ScanWindowsTest::sameAsPlainScanOnLargeTexts()
{
    for (const auto &[name, text] : vaxo::bench::scanInputs(16 * 1024, 11)) {
        const auto fast = SecretScanner::findings(text);
        QVERIFY2(fast == SecretScanner::plainFindings(text), name.c_str());
    }
}

QTEST_APPLESS_MAIN(ScanWindowsTest)
#include "ScanWindowsTest.moc"
