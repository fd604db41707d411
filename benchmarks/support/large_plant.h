#pragma once

namespace vexo {

class CProjectObj;

/// Adds that many network devices to an empty project. Each has four read blocks of 100 registers and a
/// variable for each register, and brings 40 elements of mixed kinds and 4 alarm definitions that name its
/// variables.
void BuildLargePlant(CProjectObj& project, int devices);

}  // namespace vexo
