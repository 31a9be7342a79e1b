#pragma once

#include <QEvent>

#include <vector>

// An event that carries two numbers.
class CEventBase : public QEvent
{
public:
    CEventBase(int type, unsigned int param1, unsigned int param2)
        : QEvent(static_cast<QEvent::Type>(type))
        , m_param1(param1)
        , m_param2(param2)
    {
    }
    ~CEventBase() override = default;

    quint64 m_param1;
    quint64 m_param2;
};

// An event that points at MIDI bytes; the sender keeps ownership of the vector.
class CMidiEvent : public QEvent
{
public:
    CMidiEvent(int type, std::vector<unsigned char>* data)
        : QEvent(static_cast<QEvent::Type>(type))
        , m_data(data)
    {
    }
    ~CMidiEvent() override = default;

    std::vector<unsigned char>* m_data;
};
