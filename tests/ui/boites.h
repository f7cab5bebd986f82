// Watches for message boxes while a test runs: each one that comes up is noted
// in `vues` and closed with OK, so that the code that opened it goes on.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

struct TBoiteVue {
    QString Titre;
    QString Texte;
    QMessageBox::Icon Icone;
};

class TGuetteurBoites : public QObject {
public:
    explicit TGuetteurBoites(std::vector<TBoiteVue>& vues, QObject* parent = nullptr) : QObject(parent)
    {
        auto* minuterie = new QTimer(this);
        minuterie->setInterval(10);
        QObject::connect(minuterie, &QTimer::timeout, this, [&vues] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite || !boite->isVisible())
                return;
            vues.push_back({boite->windowTitle(), boite->text(), boite->icon()});
            boite->done(QMessageBox::Ok);
        });
        minuterie->start();
    }
};
