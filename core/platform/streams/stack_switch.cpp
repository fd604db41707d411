#include "core/platform/streams/stack_switch.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__)

// Saves the registers that the calling convention keeps, and the floating-point control words, on the
// current stack; stores the stack pointer in *from; loads `to` and takes the same back from there. A control
// word is loaded only when it differs from the one in force, as it mostly does not: a load waits for the
// instructions before it.
extern "C" void VexoSwitchStack(void** from, void* to);
asm(R"(
    .text
    .p2align 4
    .globl VexoSwitchStack
    .hidden VexoSwitchStack
    .type VexoSwitchStack, @function
VexoSwitchStack:
    pushq %rbp
    pushq %rbx
    pushq %r12
    pushq %r13
    pushq %r14
    pushq %r15
    subq $8, %rsp
    stmxcsr (%rsp)
    fnstcw 4(%rsp)
    movl (%rsp), %eax
    movzwl 4(%rsp), %edx
    movq %rsp, (%rdi)
    movq %rsi, %rsp
    cmpl (%rsp), %eax
    je 1f
    ldmxcsr (%rsp)
1:
    cmpw 4(%rsp), %dx
    je 2f
    fldcw 4(%rsp)
2:
    addq $8, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .size VexoSwitchStack, .-VexoSwitchStack
)");

namespace vexo {
namespace {

// The values with which every thread starts: all exceptions masked, rounding to nearest.
constexpr std::uint32_t kInitialMxcsr = 0x1f80;
constexpr std::uint16_t kInitialFpuControl = 0x037f;

}  // namespace

void StackContext::Prepare(void* stack, std::size_t size, void (*entry)())
{
    // From the top down: a null return address for `entry`, which ends the chain of frames; `entry` itself,
    // where the switch returns to; six registers, of which the frame pointer is null; the control words.
    auto top = reinterpret_cast<std::uintptr_t>(stack) + size;
    top &= ~std::uintptr_t{15};
    auto* saved = reinterpret_cast<std::uint64_t*>(top) - 9;
    std::memset(saved, 0, 9 * sizeof *saved);
    saved[7] = reinterpret_cast<std::uint64_t>(entry);
    std::memcpy(&saved[0], &kInitialMxcsr, sizeof kInitialMxcsr);
    std::memcpy(reinterpret_cast<char*>(&saved[0]) + 4, &kInitialFpuControl, sizeof kInitialFpuControl);
    m_top = saved;
}

void StackContext::Switch(StackContext& from, StackContext& to)
{
    VexoSwitchStack(&from.m_top, to.m_top);
}

}  // namespace vexo

#else

namespace vexo {

void StackContext::Prepare(void* stack, std::size_t size, void (*entry)())
{
    ::getcontext(&m_context);
    m_context.uc_stack.ss_sp = stack;
    m_context.uc_stack.ss_size = size;
    m_context.uc_link = nullptr;
    ::makecontext(&m_context, entry, 0);
}

void StackContext::Switch(StackContext& from, StackContext& to)
{
    ::swapcontext(&from.m_context, &to.m_context);
}

}  // namespace vexo

#endif
