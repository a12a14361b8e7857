#pragma once
// The current user's rights on the current screen, as the host session set
// them up: 1 from the server means "not allowed"; anything else, null
// included, means allowed.
namespace pp {

struct DireitosUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the three rights on the "Data_Base" database; failures propagate.
DireitosUsuario LeDireitosUsuario();

}  // namespace pp
