/*
 * Enters the test components and demos into the type registry under string names, each with its
 * base type and, where it has them, its fields and operations. One call makes all the entries; a
 * second call finds DownloadHelper and returns at once. Taking the address of a member needs the
 * complete class, which is why the components' headers are included here.
 */
#include "debug/DebugToolTypes.h"

#include "debug/DebugUIRayLine.h"
#include "debug/Demo.h"
#include "debug/DownloadHelper.h"
#include "debug/DrawLine.h"
#include "debug/DrawManager.h"
#include "debug/GameEventDemo.h"
#include "debug/HandZoom.h"
#include "debug/InitDemo.h"
#include "debug/LoginDemo.h"
#include "debug/NailBrushToolTest.h"
#include "debug/PaintContactLogger.h"
#include "debug/PaintTextureDump.h"
#include "debug/SpongeCamera.h"
#include "debug/SpongeDemo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/paint/GradualFade.h"
#include "game/tools/BrushToolTypes.h"
#include "game/tools/FourColorGradient.h"

using namespace engine;

void RegisterDebugToolTypes() {
    // DownloadHelper stands for the whole set and is registered first. If it were registered
    // elsewhere before this call, the check would skip every type below.
    if (TypeRegistry::Find<DownloadHelper>()) return;
    // In C++ the class derives from the Singleton template; the registry is given Behaviour as its
    // base.
    TypeRegistry::Register<DownloadHelper>("DownloadHelper").Base<Behaviour>();
    TypeRegistry::Register<DrawLine>("DrawLine")
        .Base<Component>()
        .Field("positions", &DrawLine::positions)
        .Field("startWidth", &DrawLine::startWidth)
        .Field("endWidth", &DrawLine::endWidth)
        .Field("numCornerVertices", &DrawLine::numCornerVertices);
    // Only the settings are listed; lineFather, currentLine, lineQueue and the other members are
    // filled while the scene runs. Line refers to a DrawLine, registered just above.
    TypeRegistry::Register<DrawManager>("DrawManager")
        .Base<Behaviour>()
        .Field("Line", &DrawManager::Line)
        .Field("lineWidth", &DrawManager::lineWidth)
        .Field("minDetectedDistance", &DrawManager::minDetectedDistance)
        .Field("recorverySpeed", &DrawManager::recorverySpeed);
    // Runs before NailBrushToolTest names BrushTool as its base.
    RegisterBrushToolTypes();  // the tool base and the gradient the sponge demo uses
    TypeRegistry::Register<NailBrushToolTest>("NailBrushToolTest")
        .Base<BrushTool>()
        .Field("brushSphere", &NailBrushToolTest::brushSphere);
    TypeRegistry::Register<SpongeCamera>("SpongeCamera").Base<Behaviour>();
    TypeRegistry::Register<SpongeDemo>("SpongeDemo")
        .Base<Behaviour>()
        .Field("m_SpongeCamera", &SpongeDemo::m_SpongeCamera)
        .Field("m_Sponge", &SpongeDemo::m_Sponge)
        .Field("m_LightPT", &SpongeDemo::m_LightPT)
        .Field("m_ShadowPT", &SpongeDemo::m_ShadowPT)
        .Field("m_GradualFade", &SpongeDemo::m_GradualFade)
        .Field("m_FourColorGradient", &SpongeDemo::m_FourColorGradient);
    TypeRegistry::Register<PaintContactLogger>("PaintContactLogger").Base<Behaviour>();
    TypeRegistry::Register<PaintTextureDump>("PaintTextureDump")
        .Base<Behaviour>()
        .Operation("ExportTex", &PaintTextureDump::ExportTex);
    TypeRegistry::Register<HandZoom>("HandZoom")
        .Base<Behaviour>()
        .Field("hand1", &HandZoom::hand1)
        .Field("movePoint", &HandZoom::movePoint)
        .Field("movePointResult", &HandZoom::movePointResult)
        .Field("jiapiansObject", &HandZoom::jiapiansObject)
        .Field("jiapiansObject1", &HandZoom::jiapiansObject1)
        .Field("jiapiansObject2", &HandZoom::jiapiansObject2)
        .Field("jiapiansObject3", &HandZoom::jiapiansObject3)
        .Field("jiapiansObject4", &HandZoom::jiapiansObject4);
    TypeRegistry::Register<DebugUIRayLine>("DebugUIRayLine").Base<Behaviour>();
    // Nothing to list: Demo takes its server addresses and user id from DebugToolSettings.
    TypeRegistry::Register<Demo>("Demo").Base<Behaviour>();
    // The input field is optional: without it the score sent is an empty string.
    TypeRegistry::Register<GameEventDemo>("GameEventDemo")
        .Base<Behaviour>()
        .Field("GenerateNewUserAndReportScoreInput",
               &GameEventDemo::GenerateNewUserAndReportScoreInput)
        .Operation("GenerateNewUserAndReportScore", &GameEventDemo::GenerateNewUserAndReportScore)
        .Operation("FetchLeaderBoard", &GameEventDemo::FetchLeaderBoard)
        .Operation("FetchEventInfo", &GameEventDemo::FetchEventInfo);
    TypeRegistry::Register<LoginDemo>("LoginDemo").Base<Behaviour>();
    TypeRegistry::Register<InitDemo>("InitDemo").Base<Behaviour>();
}
