#include "ScanText.h"

#include <QTest>

using vaxo::SecretScanner;
using vaxo::test::described;
using vaxo::test::qs;
using vaxo::test::u16;

class SecretScannerTest : public QObject {
    Q_OBJECT
private slots:
    void tableIsCompiledWhole();
    void findings_data();
    void findings();
    void rangesCountUtf16Units();
    void redact_data();
    void redact();
};

void SecretScannerTest::tableIsCompiledWhole()
{
    QCOMPARE(SecretScanner::rules().size(), size_t(14));
    QCOMPARE(SecretScanner::labelPatterns().size(), size_t(15));
    QCOMPARE(
        qs(SecretScanner::rules()[1].pattern),
        QStringLiteral(
            R"re((?:passwords?|passwd|pwd|secrets?|tokens?|api[_-]?keys?|access[_-]?keys?|secret[_-]?keys?|private[_-]?keys?|session[_-]?keys?|client[_-]?secrets?|auth[_-]?tokens?|authorization|credentials?|passphrase)["']?[ \t]*(?::=|=>|[:=])[ \t]*(?:(?:Bearer|Basic|Token)[ \t]+)?(["'`])([^"'`\n]{3,})\1)re"));
    QCOMPARE(qs(SecretScanner::mask).toUtf8().size(), 24);
    // Every rule compiles: each finds its own sample (checked below); here, none is silently missing.
    const auto found = SecretScanner::findings(u"AKIAIOSFODNN7EXAMPLE");
    QCOMPARE(described(found), QStringList{"aws-access-key@0+20"});
}

// Each expectation is "rule=secret" with the secret's first occurrence in the text as its range, or
// "rule@location+length" where the place matters.
void SecretScannerTest::findings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const QString gh36 = QStringLiteral("ghp_") + QString(36, QLatin1Char('a')).replace(5, 3, "9Zx");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("plain words") << "nothing to see here, just a note" << QStringList{};
    QTest::newRow("pem") << "k\n-----BEGIN RSA PRIVATE KEY-----\nMIIE\n-----END RSA PRIVATE KEY-----\nafter"
                         << QStringList{"pem@2+66"};
    QTest::newRow("pem without end masks to the end")
        << "x -----BEGIN PRIVATE KEY-----\nMIIEvQ\nabc" << QStringList{"pem@2+38"};
    QTest::newRow("public key is no secret")
        << "-----BEGIN PUBLIC KEY-----\nMIIB\n-----END PUBLIC KEY-----" << QStringList{};
    QTest::newRow("bare value of three") << "password: abc" << QStringList{"labeled-bare=abc"};
    QTest::newRow("bare value of two") << "password: ab" << QStringList{};
    QTest::newRow("quoted with blanks") << "token = \"a b c\"" << QStringList{"labeled-quoted@9+5"};
    QTest::newRow("quotes must match") << "token = \"abc'" << QStringList{};
    QTest::newRow("back-quotes") << "secret: `s3cr3t`" << QStringList{"labeled-quoted=s3cr3t"};
    QTest::newRow("json key") << "{\"api_key\": \"k-12345\"}" << QStringList{"labeled-quoted=k-12345"};
    QTest::newRow("no word boundary before key") << "mypassword=hunter22" << QStringList{"labeled-bare=hunter22"};
    QTest::newRow("upper-case key") << "DB_PASSWORD: x9y8z7" << QStringList{"labeled-bare=x9y8z7"};
    QTest::newRow("arrow and colon-equals")
        << "passwd => abcd; pwd := 'wxyz'" << QStringList{"labeled-bare=abcd", "labeled-quoted=wxyz"};
    QTest::newRow("no newline between key and value") << "password:\nhunter22" << QStringList{};
    QTest::newRow("value stops at a comma") << "client-secret=abc,def" << QStringList{"labeled-bare=abc"};
    QTest::newRow("scheme word skipped, no digit for bearer")
        << "Authorization: Bearer abcdefghijkl" << QStringList{"labeled-bare=abcdefghijkl"};
    QTest::newRow("same place, rule order")
        << "Authorization: Bearer abcdefghijk1" << QStringList{"labeled-bare@22+12", "bearer@22+12"};
    QTest::newRow("bearer alone") << "curl -H 'X: basic dXNlcjpwYXNzd29yZA1=='"
                                  << QStringList{"bearer=dXNlcjpwYXNzd29yZA1=="};
    QTest::newRow("bearer needs 12") << "Bearer abc123" << QStringList{};
    QTest::newRow("aws") << "id AKIAIOSFODNN7EXAMPLE done" << QStringList{"aws-access-key=AKIAIOSFODNN7EXAMPLE"};
    QTest::newRow("aws too short") << "id AKIAIOSFODNN7EXAMPL done" << QStringList{};
    QTest::newRow("aws inside a word") << "xAKIAIOSFODNN7EXAMPLE done" << QStringList{};
    QTest::newRow("github token") << "use " + gh36 + " now" << QStringList{"github-token=" + gh36};
    QTest::newRow("github token short") << "use " + gh36.chopped(1) + " now" << QStringList{};
    QTest::newRow("github pat") << "pat github_pat_11ABCDEFG0123456789_xyz ok"
                                << QStringList{"github-pat=github_pat_11ABCDEFG0123456789_xyz"};
    QTest::newRow("slack") << "hook xoxb-1234567890-abcd!" << QStringList{"slack-token=xoxb-1234567890-abcd"};
    QTest::newRow("sk key") << "key sk-proj-abcdefghij12345 x" << QStringList{"sk-key=sk-proj-abcdefghij12345"};
    QTest::newRow("stripe") << "use sk_live_abcdef123456 ok" << QStringList{"stripe-key=sk_live_abcdef123456"};
    QTest::newRow("google") << "g AIzaSyA-1234567890abcdefghijklmnopqrstu x"
                            << QStringList{"google-api-key=AIzaSyA-1234567890abcdefghijklmnopqrstu"};
    QTest::newRow("npm") << "//registry/:_authToken npm_abcdefghijklmnopqrstuvwxyz0123456789 "
                         << QStringList{"npm-token=npm_abcdefghijklmnopqrstuvwxyz0123456789"};
    QTest::newRow("short jwt") << "t eyJhbGciO.eyJzdWIi.SflKxwRJ" << QStringList{"jwt=eyJhbGciO.eyJzdWIi.SflKxwRJ"};
    QTest::newRow("jwt part of five") << "t eyJhbGci.eyJzdWIi.SflKxwRJ" << QStringList{};
    QTest::newRow("jwt found twice")
        << "t eyJhbGciOiJIUzI1NiIsInR5.eyJzdWIiOiIxMjM0NTY3ODkw.SflKxwRJSMeKKF2QT4fwpMeJf36"
        << QStringList{"jwt@2+77", "jwt-generic@2+77"};
    QTest::newRow("two rules, one token")
        << "api_key=sk-abcdefghijklmnop1234" << QStringList{"labeled-bare@8+23", "sk-key@8+23"};
    QTest::newRow("sorted by place") << "AKIAIOSFODNN7EXAMPLE then password=abcdef"
                                     << QStringList{"aws-access-key@0+20", "labeled-bare@35+6"};
    QTest::newRow("opaque token, trimmed") << "  \n Zq8xLm2Vb7Nc4Rt1Wy6Hp3Kd \n" << QStringList{"opaque-token@4+24"};
    QTest::newRow("opaque only when no rule found") << "AKIAIOSFODNN7EXAMPLE" << QStringList{"aws-access-key@0+20"};
    QTest::newRow("long s folds to s") << QString::fromUtf8("pa\u017Fsword=abc") << QStringList{"labeled-bare=abc"};
    QTest::newRow("kelvin sign folds to k")
        << QString::fromUtf8("api_\u212Aey: 'abcd'") << QStringList{"labeled-quoted=abcd"};
}

void SecretScannerTest::findings()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QStringList want;
    for (const QString &e : expected) {
        const qsizetype eq = e.indexOf(QLatin1Char('='));
        if (e.contains(QLatin1Char('@')) || eq < 0) {
            want << e;
            continue;
        }
        const QString secret = e.mid(eq + 1);
        want << QStringLiteral("%1@%2+%3").arg(e.left(eq)).arg(text.indexOf(secret)).arg(secret.size());
    }
    const auto found = SecretScanner::findings(u16(text));
    QCOMPARE(described(found), want);
    QCOMPARE(SecretScanner::containsSecret(u16(text)), !want.isEmpty());
    QCOMPARE(described(SecretScanner::plainFindings(u16(text))), want);
}

void SecretScannerTest::rangesCountUtf16Units()
{
    // Two emoji (two code units each) and a decomposed é (two code points) before the secret.
    const std::u16string text = u"\U0001F600\U0001F511 e\u0301 password = 'hunter22'";
    const auto found = SecretScanner::findings(text);
    QCOMPARE(described(found), QStringList{"labeled-quoted@20+8"});
    QCOMPARE(text.substr(20, 8), std::u16string(u"hunter22"));
    QCOMPARE(qs(SecretScanner::redact(text)),
             qs(u"\U0001F600\U0001F511 e\u0301 password = '") + qs(SecretScanner::mask) + QStringLiteral("'"));
}

void SecretScannerTest::redact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // "*" stands for the mask
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("nothing found") << "just text"
                                   << "just text";
    QTest::newRow("quoted assignment") << "password = \"hunter22x\""
                                       << "password = \"*\"";
    QTest::newRow("two apart") << "a AKIAIOSFODNN7EXAMPLE b AKIAIOSFODNN7EXAMPLF c"
                               << "a * b * c";
    QTest::newRow("same token twice is one mask") << "api_key=sk-abcdefghijklmnop1234 end"
                                                  << "api_key=* end";
    QTest::newRow("touching secrets become one mask")
        << "-----BEGIN PRIVATE KEY-----\nx\n-----END PRIVATE KEY-----ghp_abcdefghijklmnopqrstuvwxyz0123456789 tail"
        << "* tail";
    QTest::newRow("pem to the end") << "head\n-----BEGIN EC PRIVATE KEY-----\nabc"
                                    << "head\n*";
    QTest::newRow("opaque token keeps its blanks") << " Zq8xLm2Vb7Nc4Rt1Wy6Hp3Kd\n"
                                                   << " *\n";
}

void SecretScannerTest::redact()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    expected.replace(QLatin1Char('*'), qs(SecretScanner::mask));
    QCOMPARE(qs(SecretScanner::redact(u16(text))), expected);
}

QTEST_APPLESS_MAIN(SecretScannerTest)
#include "SecretScannerTest.moc"
