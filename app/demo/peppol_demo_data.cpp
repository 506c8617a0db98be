#include "app/demo/peppol_demo_data.h"

PeppolDemoData::PeppolDemoData(IsDemoActive isDemoActive, OnCreated onCreated, QObject* parent)
    : QObject(parent)
    , m_isDemoActive(std::move(isDemoActive))
    , m_onCreated(std::move(onCreated))
{
}

void PeppolDemoData::reportCreated(qint64 id, const QString& label) const
{
    if (m_onCreated)
        m_onCreated(id, label);
}

#include "moc_peppol_demo_data.cpp"
