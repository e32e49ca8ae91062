// Reading a fuzzer's bytes as a sequence of small choices, numbers, texts and byte strings.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace fuzzing {

// Every read succeeds: past the end the input reads as zeros and empty texts, so that each
// input means one definite run.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_at >= m_size; }

    template <typename Integer>
    Integer number() {
        Integer value{};
        const std::size_t take = std::min(sizeof(Integer), m_size - std::min(m_at, m_size));
        if (take > 0) {
            std::memcpy(&value, m_data + m_at, take);
        }
        m_at += take;
        return value;
    }

    // A choice among `count` possibilities.
    unsigned choice(unsigned count) { return count == 0 ? 0 : number<std::uint8_t>() % count; }

    // Up to `longest` bytes, the length first.
    std::string text(std::size_t longest) {
        const std::size_t length = std::min<std::size_t>(number<std::uint16_t>(), longest);
        return bytes(length);
    }

    std::string bytes(std::size_t length) {
        const std::size_t left = m_size - std::min(m_at, m_size);
        const std::size_t take = std::min(length, left);
        std::string out(reinterpret_cast<const char*>(m_data + m_at), take);
        m_at += take;
        return out;
    }

    std::string rest() { return bytes(m_size); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

}  // namespace fuzzing
