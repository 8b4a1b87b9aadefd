#include "secrets/SecretScanner.h"
#include "ScanInputs.h"

#include <QRandomGenerator>
#include <QTest>

using vaxo::SecretScanner;
using namespace Qt::StringLiterals;

class SecretScannerTest : public QObject {
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
    void redact_data();
    void redact();
    void opaqueToken_data();
    void opaqueToken();
    void entropyCountsCharacters();
    void fastScanEqualsPlainScan_data();
    void fastScanEqualsPlainScan();
};

namespace {

const QString kMask = QString::fromUtf16(SecretScanner::mask.data(), qsizetype(SecretScanner::mask.size()));

// "rule@location+length" for each finding, in order.
QStringList described(const std::vector<vaxo::SecretFinding> &findings)
{
    QStringList out;
    for (const auto &f : findings)
        out << QStringLiteral("%1@%2+%3").arg(QString::fromStdString(f.rule)).arg(f.range.location).arg(f.range.length);
    return out;
}

const QString k24 = QStringLiteral("Zq8xLm2Vb7Nc4Rt1Wy6Hp3Kd");

} // namespace

// Expected findings, blank-separated: "rule=secret" (its first occurrence is the range) or "rule@location+length".
void SecretScannerTest::findings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expectation");
    const QString gh36 = QStringLiteral("ghp_") + QString(36, QLatin1Char('a')).replace(5, 3, "9Zx");
    QTest::newRow("plain words") << "nothing to see here, just a note" << u""_s;
    QTest::newRow("pem") << "k\n-----BEGIN RSA PRIVATE KEY-----\nMIIE\n-----END RSA PRIVATE KEY-----\nafter"
                         << u"pem@2+66"_s;
    QTest::newRow("pem without end") << "x -----BEGIN PRIVATE KEY-----\nMIIEvQ\nabc" << u"pem@2+38"_s;
    QTest::newRow("public key") << "-----BEGIN PUBLIC KEY-----\nMIIB\n-----END PUBLIC KEY-----" << u""_s;
    QTest::newRow("bare value of three") << "password: abc" << u"labeled-bare=abc"_s;
    QTest::newRow("bare value of two") << "password: ab" << u""_s;
    QTest::newRow("quoted with blanks") << "token = \"a b c\"" << u"labeled-quoted@9+5"_s;
    QTest::newRow("quotes must match") << "token = \"abc'" << u""_s;
    QTest::newRow("back-quotes") << "secret: `s3cr3t`" << u"labeled-quoted=s3cr3t"_s;
    QTest::newRow("json key") << "{\"api_key\": \"k-12345\"}" << u"labeled-quoted=k-12345"_s;
    QTest::newRow("no word boundary") << "mypassword=hunter22" << u"labeled-bare=hunter22"_s;
    QTest::newRow("upper-case key") << "DB_PASSWORD: x9y8z7" << u"labeled-bare=x9y8z7"_s;
    QTest::newRow("arrow, colon-equals") << "passwd => abcd; pwd := 'wxyz'"
                                         << u"labeled-bare=abcd labeled-quoted=wxyz"_s;
    QTest::newRow("newline after key") << "password:\nhunter22" << u""_s;
    QTest::newRow("stops at a comma") << "client-secret=abc,def" << u"labeled-bare=abc"_s;
    QTest::newRow("scheme skipped") << "Authorization: Bearer abcdefghijkl" << u"labeled-bare=abcdefghijkl"_s;
    QTest::newRow("same place, rule order")
        << "Authorization: Bearer abcdefghijk1" << u"labeled-bare@22+12 bearer@22+12"_s;
    QTest::newRow("bearer") << "curl -H 'X: basic dXNlcjpwYXNzd29yZA1=='" << u"bearer=dXNlcjpwYXNzd29yZA1=="_s;
    QTest::newRow("bearer needs 12") << "Bearer abc123" << u""_s;
    QTest::newRow("aws") << "id AKIAIOSFODNN7EXAMPLE done" << u"aws-access-key=AKIAIOSFODNN7EXAMPLE"_s;
    QTest::newRow("aws too short") << "id AKIAIOSFODNN7EXAMPL done" << u""_s;
    QTest::newRow("aws inside a word") << "xAKIAIOSFODNN7EXAMPLE done" << u""_s;
    QTest::newRow("github token") << "use " + gh36 + " now"
                                  << "github-token=" + gh36;
    QTest::newRow("github token short") << "use " + gh36.chopped(1) + " now" << u""_s;
    QTest::newRow("github pat") << "pat github_pat_11ABCDEFG0123456789_xyz ok"
                                << u"github-pat=github_pat_11ABCDEFG0123456789_xyz"_s;
    QTest::newRow("slack") << "hook xoxb-1234567890-abcd!" << u"slack-token=xoxb-1234567890-abcd"_s;
    QTest::newRow("sk key") << "key sk-proj-abcdefghij12345 x" << u"sk-key=sk-proj-abcdefghij12345"_s;
    QTest::newRow("stripe") << "use sk_live_abcdef123456 ok" << u"stripe-key=sk_live_abcdef123456"_s;
    QTest::newRow("google") << "g AIzaSyA-1234567890abcdefghijklmnopqrstu x"
                            << u"google-api-key=AIzaSyA-1234567890abcdefghijklmnopqrstu"_s;
    QTest::newRow("npm") << "//registry/:_authToken npm_abcdefghijklmnopqrstuvwxyz0123456789 "
                         << u"npm-token=npm_abcdefghijklmnopqrstuvwxyz0123456789"_s;
    QTest::newRow("short jwt") << "t eyJhbGciO.eyJzdWIi.SflKxwRJ" << u"jwt=eyJhbGciO.eyJzdWIi.SflKxwRJ"_s;
    QTest::newRow("jwt part of five") << "t eyJhbGci.eyJzdWIi.SflKxwRJ" << u""_s;
    QTest::newRow("jwt found twice")
        << "t eyJhbGciOiJIUzI1NiIsInR5.eyJzdWIiOiIxMjM0NTY3ODkw.SflKxwRJSMeKKF2QT4fwpMeJf36"
        << u"jwt@2+77 jwt-generic@2+77"_s;
    QTest::newRow("two rules, one token") << "api_key=sk-abcdefghijklmnop1234" << u"labeled-bare@8+23 sk-key@8+23"_s;
    QTest::newRow("sorted by place") << "AKIAIOSFODNN7EXAMPLE then password=abcdef"
                                     << u"aws-access-key@0+20 labeled-bare@35+6"_s;
    QTest::newRow("opaque token, trimmed") << "  \n " + k24 + " \n" << u"opaque-token@4+24"_s;
    QTest::newRow("long s folds to s") << QString::fromUtf8("pa\u017Fsword=abc") << u"labeled-bare=abc"_s;
    QTest::newRow("kelvin folds to k") << QString::fromUtf8("api_\u212Aey: 'abcd'") << u"labeled-quoted=abcd"_s;
    // Two emoji (two code units each) and a decomposed é before the secret: ranges count UTF-16 units.
    QTest::newRow("surrogates, marks") << u"\U0001F600\U0001F511 e\u0301 password = 'hunter22'"_s
                                       << u"labeled-quoted@20+8"_s;
}

void SecretScannerTest::findings()
{
    QFETCH(QString, text);
    QFETCH(QString, expectation);
    QStringList expected = expectation.split(u' ', Qt::SkipEmptyParts);
    for (QString &e : expected) {
        const qsizetype eq = e.indexOf(QLatin1Char('='));
        if (!e.contains(QLatin1Char('@')) && eq > 0)
            e = QStringLiteral("%1@%2+%3").arg(e.left(eq)).arg(text.indexOf(e.mid(eq + 1))).arg(e.size() - eq - 1);
    }
    QCOMPARE(described(SecretScanner::findings(text.toStdU16String())), expected);
    QCOMPARE(described(SecretScanner::plainFindings(text.toStdU16String())), expected);
    QCOMPARE(SecretScanner::containsSecret(text.toStdU16String()), !expected.isEmpty());
}

void SecretScannerTest::redact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // "*" stands for the mask
    QTest::newRow("nothing found") << "just text" << u"just text"_s;
    QTest::newRow("quoted") << "password = \"hunter22x\"" << u"password = \"*\""_s;
    QTest::newRow("two apart") << "a AKIAIOSFODNN7EXAMPLE b AKIAIOSFODNN7EXAMPLF c" << u"a * b * c"_s;
    QTest::newRow("one token, two rules") << "api_key=sk-abcdefghijklmnop1234 end" << u"api_key=* end"_s;
    QTest::newRow("touching become one mask")
        << "-----BEGIN PRIVATE KEY-----\nx\n-----END PRIVATE KEY-----ghp_abcdefghijklmnopqrstuvwxyz0123456789 tail"
        << u"* tail"_s;
    QTest::newRow("pem to the end") << "head\n-----BEGIN EC PRIVATE KEY-----\nabc" << u"head\n*"_s;
    QTest::newRow("opaque keeps its blanks") << " " + k24 + "\n" << u" *\n"_s;
    QTest::newRow("surrogates") << u"\U0001F600 e\u0301 pwd = 'hunter22'"_s << u"\U0001F600 e\u0301 pwd = '*'"_s;
}

void SecretScannerTest::redact()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdU16String(SecretScanner::redact(text.toStdU16String())),
             expected.replace(QLatin1Char('*'), kMask));
}

void SecretScannerTest::opaqueToken_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("24 mixed") << k24 << true;
    QTest::newRow("23 mixed") << k24.chopped(1) << false;
    QTest::newRow("128") << (k24.repeated(5) + k24.left(8)) << true;
    QTest::newRow("129") << (k24.repeated(5) + k24.left(9)) << false;
    QTest::newRow("white space inside") << "Zq8xLm2Vb7Nc 4Rt1Wy6Hp3Kd" << false;
    QTest::newRow("outside the alphabet") << "Zq8xLm2Vb7Nc4Rt1Wy6Hp3K!" << false;
    QTest::newRow("combining mark") << QString(k24).insert(3, QChar(0x0301)) << false;
    QTest::newRow("emoji") << k24 + QString::fromUtf16(u"\U0001F600") << false;
    QTest::newRow("padding at the end") << k24 + "==" << true;
    QTest::newRow("padding inside") << "Zq8xLm2Vb7=Nc4Rt1Wy6Hp3Kd" << false;
    QTest::newRow("starts with slash") << "/" + k24 << false;
    QTest::newRow("starts with tilde") << "~" + k24 << false;
    QTest::newRow("starts with dot") << "." + k24 << false;
    QTest::newRow("one slash") << "Zq8xLm2Vb7Nc/4Rt1Wy6Hp3Kd" << true;
    QTest::newRow("two slashes: a path") << "Zq8xLm2V/b7Nc4Rt/1Wy6Hp3Kd" << false;
    QTest::newRow("hex digest") << "da39a3ee5e6b4b0d3255bfef95601890afd80709" << false;
    QTest::newRow("uuid") << "123e4567-e89b-42d3-a456-556642440000" << false;
    QTest::newRow("upper-case uuid") << "123E4567-E89B-42D3-A456-556642440000" << false;
    QTest::newRow("uuid, a dash moved") << "123e456-7e89b-42d3-a456-556642440000" << true;
    QTest::newRow("uuid, not hex") << "123e4567-e89b-42d3-a456-55664244000g" << true;
    QTest::newRow("png header") << "iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB" << false;
    QTest::newRow("letters only") << "ZqxLmVbNcRtWyHpKdGfJsTaQ" << false;
    QTest::newRow("digits only") << "837462910573829104756382" << false;
    QTest::newRow("lower, digits") << "zq8xlm2vb7nc4rt1wy6hp3kd" << false;
    QTest::newRow("lower, digits, dash") << "zq8xlm2vb7nc-4rt1wy6hp3kd" << true;
    QTest::newRow("a dot is no symbol") << "zq8xlm2vb7nc.4rt1wy6hp3kd" << false;
    QTest::newRow("12 distinct: 3.58 bits") << "gG1hH2jJ3kK4gG1hH2jJ3kK4" << false;
    QTest::newRow("13 distinct: 3.70 bits") << "gG1hH2jJ3kK4mgG1hH2jJ3kK4m" << true;
}

void SecretScannerTest::opaqueToken()
{
    QFETCH(QString, s);
    QFETCH(bool, opaque);
    QCOMPARE(SecretScanner::looksLikeOpaqueToken(s.toStdU16String()), opaque);
    QCOMPARE(SecretScanner::containsSecret(s.toStdU16String()), opaque); // alone, the heuristic is the whole scan
}

void SecretScannerTest::entropyCountsCharacters()
{
    const auto bits = [](const char16_t *s) { return SecretScanner::shannonEntropy(s); };
    QCOMPARE(bits(u""), 0.0);
    QCOMPARE(bits(u"abcd"), 2.0);
    QCOMPARE(bits(u"e\u0301e\u0301"), 0.0); // a decomposed é is one character
    QCOMPARE(bits(u"\U0001F600\U0001F601"), 1.0);
    QVERIFY(qAbs(bits(u"aaab") - 0.8112781244591328) < 1e-12);
}

// The fast scan skips stretches where a rule cannot match; it must find exactly what the plain scan finds,
// on texts built from pieces that sit on the edges of its shortcuts.
void SecretScannerTest::fastScanEqualsPlainScan_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("texts");
    QTest::newRow("short") << 4 << 6000;
    QTest::newRow("medium") << 16 << 4000;
    QTest::newRow("long") << 80 << 800;
    QTest::newRow("large inputs") << 0 << 0;
}

void SecretScannerTest::fastScanEqualsPlainScan()
{
    // clang-format off
    static const char16_t *const kPieces[] = {
        u"password", u"PASSWD", u"pwd", u"secret", u"Secrets", u"token", u"api_key", u"api-keys", u"apikey",
        u"access_key", u"SECRET-KEY", u"private_keys", u"session_key", u"client_secret", u"auth_token",
        u"authorization", u"credentials", u"passphrase", u"pass", u"ey", u"key", u"status", u"=", u":", u":=", u"=>",
        u"= ", u": ", u"\t", u" ", u"  ", u"\n", u"\r\n", u"\"", u"'", u"`", u",", u";", u"(", u"]", u"{", u"<",
        u"Bearer ", u"basic\t", u"Token ", u"bearer", u"-----BEGIN RSA PRIVATE KEY-----",
        u"-----BEGIN PRIVATE KEY-----", u"-----END PRIVATE KEY-----", u"-----", u"AKIA", u"ASIA", u"APKA", u"AIza",
        u"ghp_", u"gho_", u"github_pat_", u"xoxb-", u"xoxp-", u"sk-", u"sk_live_", u"rk_test_", u"npm_", u"eyJ", u".",
        u"..", u"-", u"_", u"/", u"~", u"+", u"==", u"abc", u"hunter22", u"x9", u"Zq8xLm2Vb7", u"0123456789",
        u"ABCDEFGHIJKLMNOP", u"abcdefghijklmnopqrstuvwxyz", u"Nc4Rt1Wy6Hp3Kd", u"aaaaaaaaaa", u"a-a-a-a-a-",
        u"QRSTUV", u"Basic dXNlcjpwYXNz1", u"IOSFODNN7EXAMPLE", u"eyJhbGciO.eyJzdWIi.SflKxwRJ",
        u"Zq8xLm2Vb7Nc4Rt1Wy6Hp3KdZq8xLm2Vb7Nc", u"=\"Zq8xLm2Vb7 Nc4\"", u"\u017F", u"\u212A", u"\u00DF", u"\u0130",
        u"\uFB06", u"\u00E9", u"e\u0301", u"\u2014", u"\u00A0", u"\u2028", u"\U0001F600", u"\U0001F511", u"\xD800",
        u"\xDC00", u"\u200D", u"\u0663"};
    // clang-format on
    QFETCH(int, pieces);
    QFETCH(int, texts);
    std::vector<std::u16string> inputs;
    QRandomGenerator rng(quint32(pieces) * 7919u);
    for (int i = 0; i < texts; ++i) {
        std::u16string text;
        for (int n = 1 + rng.bounded(pieces); n > 0; --n) {
            const std::u16string piece = kPieces[rng.bounded(int(std::size(kPieces)))];
            text += rng.bounded(4) == 0 ? piece.substr(0, size_t(rng.bounded(int(piece.size())) + 1)) : piece;
        }
        inputs.push_back(text);
    }
    if (texts == 0) {
        for (const auto &input : vaxo::bench::scanInputs(16 * 1024, 11))
            inputs.push_back(input.second);
    }
    size_t withFindings = 0;
    for (const std::u16string &text : inputs) {
        const auto fast = SecretScanner::findings(text), plain = SecretScanner::plainFindings(text);
        if (fast != plain)
            QFAIL(qPrintable(
                QStringLiteral("differs on \"%1\": %2 vs %3")
                    .arg(QString::fromStdU16String(text), described(fast).join(' '), described(plain).join(' '))));
        withFindings += plain.empty() ? 0 : 1;
    }
    QVERIFY2(withFindings > inputs.size() / 50, "the texts must exercise the rules");
}

QTEST_APPLESS_MAIN(SecretScannerTest)
#include "SecretScannerTest.moc"
