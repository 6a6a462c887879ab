#pragma once

#include <QLineF>
#include <QList>
#include <QWidget>

// The drawing area of the drag-and-connect control: object buttons and relation labels are its
// children, and it draws the straight connectors between them. Connectors are given in twips.
class ConnectorCanvas : public QWidget {
public:
    explicit ConnectorCanvas(QWidget* parent = nullptr);

    void setConnectors(QList<QLineF> connectors);
    const QList<QLineF>& connectors() const { return m_connectors; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QLineF> m_connectors;
};
