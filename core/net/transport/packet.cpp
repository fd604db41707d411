#include "core/net/transport/packet.h"

namespace vexo {

bool CKernelSocketDataObj::SetData(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxSize)
        return false;
    m_data = bytes.toByteArray();
    return true;
}

void CKernelSocketDataObj::Copy(const CKernelSocketDataObj& other)
{
    m_data = other.m_data;
    m_appId = other.m_appId;
    m_deviceId = other.m_deviceId;
    m_confirm = other.m_confirm;
    m_needRead = other.m_needRead;
}

PacketPtr CKernelSocketDataObj::Clone() const
{
    auto clone = std::make_unique<CKernelSocketDataObj>();
    clone->Copy(*this);
    return clone;
}

}  // namespace vexo
