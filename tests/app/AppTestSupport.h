#pragma once

#include "platform/MemoryServices.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// The in-memory services (profile, messages, clipboard, random numbers) a
// desktop test installs for each test function and removes after it, so that
// no setting or message of one function is seen by the next.
class CTestServices
{
public:
    // In init(): fresh services, installed.
    void Install()
    {
        m_services = std::make_unique<SMemoryServices>();
        m_services->Install();
    }
    // In cleanup(), after the windows that use them are gone.
    void Remove()
    {
        InstallServices({});
        m_services.reset();
    }

    SMemoryServices* operator->() const { return m_services.get(); }
    SMemoryServices& operator*() const { return *m_services; }

private:
    std::unique_ptr<SMemoryServices> m_services;
};

// Writes the bytes as the whole file; false when it cannot be written.
inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}
