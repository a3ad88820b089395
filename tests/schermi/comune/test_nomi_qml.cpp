// The enum names the screens' QML reads, evaluated by a real engine through the screens'
// module: every key of the enum each one stands for, capitalised, gives that key's value
// (a key QML cannot read evaluates to undefined and fails here).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <vector>

#include "Acquisto.h"
#include "Navigazione.h"
#include "Negozio.h"

Q_IMPORT_QML_PLUGIN(Brontavia_SchermiPlugin)

namespace {

struct Nome {
    QString qml;  // as the QML writes it, `Tipo.Chiave`
    int valore;   // the C++ enum's value
};

// The value QML gives `espressione`, an invalid QVariant for undefined.
QVariant valuta(QQmlEngine& motore, const QString& espressione, QString& errore) {
    QQmlComponent c(&motore);
    c.setData(("import QtQml\nimport Brontavia.Schermi\nQtObject { property var v: " + espressione + " }").toUtf8(),
              QUrl(QStringLiteral("qrc:/nomi.qml")));
    std::unique_ptr<QObject> o(c.create());
    if (!o) {
        errore = c.errorString();
        return {};
    }
    return o->property("v");
}

// `Tipo.Chiave` for every key of a meta-object enum: its keys are lower case in C++.
std::vector<Nome> daMeta(const QString& tipo, const QMetaEnum& e) {
    std::vector<Nome> nomi;
    for (int i = 0; i < e.keyCount(); ++i) {
        QString k = QString::fromLatin1(e.key(i));
        k[0] = k[0].toUpper();
        nomi.push_back({tipo + '.' + k, e.value(i)});
    }
    return nomi;
}

void controlla(const std::vector<Nome>& nomi) {
    QQmlEngine motore;
    for (const Nome& n : nomi) {
        QString errore;
        const QVariant v = valuta(motore, n.qml, errore);
        ASSERT_TRUE(errore.isEmpty()) << n.qml.toStdString() << ": " << errore.toStdString();
        ASSERT_TRUE(v.isValid()) << n.qml.toStdString() << " is undefined";
        bool ok = false;
        EXPECT_EQ(v.toInt(&ok), n.valore) << n.qml.toStdString();
        EXPECT_TRUE(ok) << n.qml.toStdString();
    }
}

}  // namespace

TEST(NomiQml, schermiECasiDAcquistoHannoIValoriDelleLoroEnum) {
    auto nomi = daMeta(QStringLiteral("Schermo"), QMetaEnum::fromType<Navigazione::Schermo>());
    const auto casi = daMeta(QStringLiteral("CasoAcquisto"), QMetaEnum::fromType<Acquisto::Caso>());
    nomi.insert(nomi.end(), casi.begin(), casi.end());
    ASSERT_EQ(nomi.size(), 12u);
    controlla(nomi);
}

TEST(NomiQml, scrigniERepartiHannoIValoriDelleLoroEnum) {
    const QStringList scrigni{"Legno", "Argento", "Oro"};
    const QStringList reparti{"Offerte", "Scrigni", "Stecche", "Volti", "Panni", "Monete", "Diamanti"};
    ASSERT_EQ(size_t(scrigni.size()), tipoScrigno::tutti.size());
    ASSERT_EQ(size_t(reparti.size()), reparto::tutti.size());
    std::vector<Nome> nomi;
    for (size_t i = 0; i < tipoScrigno::tutti.size(); ++i)
        nomi.push_back({"TipoScrigno." + scrigni[int(i)], tipoScrigno::raw(tipoScrigno::tutti[i])});
    for (size_t i = 0; i < reparto::tutti.size(); ++i)
        nomi.push_back({"Reparto." + reparti[int(i)], reparto::id(reparto::tutti[i])});
    controlla(nomi);
}

int main(int argc, char** argv) {
    // Headless, also when the build lists the cases.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
