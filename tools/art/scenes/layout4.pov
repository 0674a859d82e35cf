// Layout 4: a grey laptop whose black screen shows a green 7 x 7 grid, a
// cork board with a wall calendar behind it, a blue pen holder with pens and
// a cup of coffee with sugar cubes.
//
// Coordinates: the camera and the holes are given in the screen's frame (the
// display is the plane z = 0, facing -z, one grid cell = 1). Everything else
// is modelled in world coordinates (y up, desk top at y = 0, the lid's hinge
// at the origin) and brought into the screen's frame by WorldToScreen.
#include "common.inc"
#include "layout4_geom.inc"
#include "layout4_pegs.inc"

#declare Tilt = 14;          // lid leaning back from vertical, degrees
#declare HingeY = -4.75;     // hinge height in the screen's frame
#declare CT = cos(radians(Tilt));
#declare ST = sin(radians(Tilt));
#declare WorldToScreen = transform { matrix <1, 0, 0,  0, CT, -ST,  0, ST, CT,  0, HingeY, 0> }
#declare BaseT = 0.55;       // thickness of the laptop's base

background { #if (Mask) rgb 0 #else rgb <0.05, 0.05, 0.05> #end }
KeyLight(rgb <1.0, 0.97, 0.92> * 1.1, 35, 40, 45, 5.0)
FillLight(<-40, 30, -30>, rgb <0.22, 0.22, 0.25>)
FillLight(<40, 20, -10>, rgb <0.12, 0.12, 0.12>)

// ---------------------------------------------------------------- screen
// Pure black where nothing is drawn: no light, no reflection.
#declare Tex_Display = texture { pigment { rgb 0 } finish { ambient 0 diffuse 0 specular 0 reflection 0 } }
#declare Green = rgb <0.10, 0.85, 0.20>;
#macro Glow(C) texture { pigment { C } finish { ambient 0 diffuse 0 emission 1 } } #end
#declare DispL = -4.35; #declare DispR = 7.55; #declare DispB = -4.1; #declare DispT = 3.95;
box { <DispL, DispB, 0>, <DispR, DispT, 0.05> texture { Tex_Display } }
// the grid: lines between the cells
#declare LineW = 0.075;
#for (K, 0, 7)
  box { <-3.5 - LineW / 2, -3.5 + K - LineW / 2, -0.002>, <3.5 + LineW / 2, -3.5 + K + LineW / 2, -0.001> Glow(Green * 0.6) }
  box { <-3.5 + K - LineW / 2, -3.5 - LineW / 2, -0.002>, <-3.5 + K + LineW / 2, 3.5 + LineW / 2, -0.001> Glow(Green * 0.6) }
#end
// a side panel of the game on the screen
#macro ScreenText(S, P, H)
  text { ttf "DejaVuSans-Bold.ttf" S 0.001, 0 scale H translate P - z * 0.003 Glow(Green * 0.9) }
#end
ScreenText("PERNOLA", <4.25, 2.75, 0>, 0.62)
box { <4.25, 2.45, -0.002>, <7.1, 2.5, -0.001> Glow(Green * 0.7) }
// a small cross of dots: the game's emblem
#for (R, 0, 6)
  #for (C, 0, 6)
    #if ((R >= 2 & R <= 4) | (C >= 2 & C <= 4))
      #local Dot = Green * 0.9;
      #if (R = 3 & C = 3) #local Dot = Green * 0.25; #end
      cylinder { <5.0 + C * 0.22, -2.6 + R * 0.22, -0.003>, <5.0 + C * 0.22, -2.6 + R * 0.22, -0.002>, 0.07 Glow(Dot) }
    #end
  #end
#end
box { <4.25, -3.5, -0.002>, <7.1, -3.45, -0.001> Glow(Green * 0.5) }

// ---------------------------------------------------------------- pegs
#declare Arm = Peg_arm;
#declare Star = union {
  #for (K, 0, 4)
    #local Tip = (Peg_radius - Arm) * <cos(radians(90 + 72 * K)), sin(radians(90 + 72 * K)), 0>;
    cylinder { 0, Tip, Arm }
    sphere { Tip, Arm }
  #end
  sphere { 0, Arm * 1.6 }
  scale <1, 1, 0.01>
}
#for (I, 0, NCells - 1)
  #if (PegWanted(I))
    object { Star
      // plain: a deep bright green; selected: a pale, much lighter yellow,
      // told apart by lightness as well as by hue
      #if (PegColour = 1) Glow(rgb <0.03, 0.42, 0.02>) #else Glow(rgb <1.0, 0.97, 0.62>) #end
      translate Hole[I] - z * 0.004 no_reflection no_shadow }
  #end
#end

// ---------------------------------------------------------------- laptop lid
#declare Tex_Grey = texture {
  pigment { rgb <0.55, 0.56, 0.58> }
  finish { diffuse 0.7 specular 0.5 roughness 0.015 reflection 0.04 }
}
#declare Tex_DarkGrey = texture { pigment { rgb <0.16, 0.16, 0.17> } finish { diffuse 0.7 specular 0.3 roughness 0.02 } }
// bezel (dark) and lid shell (grey), in the screen's frame
difference {
  superellipsoid { <0.08, 0.3> scale <6.4, 4.52, 0.16> translate <1.6, -0.23, 0.12> }
  box { <DispL, DispB, -1>, <DispR, DispT, 0.03> }
  texture { Tex_DarkGrey }
}
superellipsoid { <0.08, 0.5> scale <6.45, 4.57, 0.13> translate <1.6, -0.23, 0.36> texture { Tex_Grey } }

// ---------------------------------------------------------------- world
union {
  #if (!Mask)
  // desk
  box { <-80, -BaseT - 3, -60>, <80, -BaseT, 40>
    texture {
      pigment { wood turbulence 0.05 color_map { [0 rgb <0.62, 0.50, 0.36>] [0.5 rgb <0.70, 0.57, 0.42>] [1 rgb <0.58, 0.46, 0.33>] }
                scale <1.5, 1.5, 90> rotate y * 90 }
      finish { diffuse 0.75 specular 0.25 roughness 0.02 reflection 0.03 }
    }
  }  #end

  // laptop base with keyboard and touchpad
  union {
    // a compact base: keyboard and a slim touchpad, all of it in the picture
    superellipsoid { <0.1, 0.3> scale <6.5, BaseT / 2, 2.75> translate <1.6, -BaseT / 2, -2.65> texture { Tex_Grey } }
    #for (R, 0, 3)
      #for (C, 0, 13)
        superellipsoid { <0.25, 0.25> scale <0.32, 0.05, 0.24> translate <-4.5 + C * 0.8 + mod(R, 2) * 0.2, 0.02, -0.75 - R * 0.6>
          texture { Tex_DarkGrey } }
      #end
    #end
    box { <-1.6, 0.02, -3.35>, <4.8, 0.08, -3.1> texture { Tex_DarkGrey } }
    superellipsoid { <0.2, 0.2> scale <1.4, 0.01, 0.55> translate <1.6, 0.005, -4.4>
      texture { pigment { rgb <0.45, 0.46, 0.48> } finish { diffuse 0.7 specular 0.3 } } }
  }
  // wall with the cork board and calendar
  #if (!Mask)
  box { <-80, -BaseT, 9>, <80, 60, 10> texture { pigment { rgb <0.86, 0.83, 0.76> } finish { diffuse 0.8 } } }
  #end
  union {
    box { <6.5, 0.9, 8.6>, <12.0, 5.3, 9> texture { pigment { granite color_map { [0 rgb <0.62, 0.42, 0.22>] [0.5 rgb <0.74, 0.54, 0.31>] [1 rgb <0.55, 0.36, 0.18>] } scale 0.15 }
                                                normal { granite 0.4 scale 0.05 } finish { diffuse 0.85 } } }
    difference {
      box { <6.2, 0.6, 8.5>, <12.3, 5.6, 9> }
      box { <6.5, 0.9, 8>, <12.0, 5.3, 10> }
      texture { pigment { wood color_map { [0 rgb <0.55, 0.38, 0.22>] [1 rgb <0.65, 0.46, 0.28>] } scale 0.3 rotate y * 90 } finish { specular 0.3 } }
    }
    // wall calendar: red header with the month, white page with a grid of days
    #declare CalX = 8.4; #declare CalY = 1.15;
    #if (English) #declare Month = "MAY"; #else #declare Month = "MAI"; #end
    union {
      box { <CalX, CalY, 8.5>, <CalX + 3.9, CalY + 4.3, 8.58> texture { pigment { rgb 0.96 } finish { diffuse 0.85 } } }
      box { <CalX, CalY + 3.3, 8.45>, <CalX + 3.9, CalY + 4.3, 8.5> texture { pigment { rgb <0.80, 0.12, 0.10> } finish { diffuse 0.8 } } }
      text { ttf "DejaVuSans-Bold.ttf" Month 0.02, 0 scale 0.7 translate <CalX + 1.3, CalY + 3.55, 8.44> texture { pigment { rgb 1 } finish { diffuse 0.8 } } }
      #for (R, 0, 4)
        #for (C, 0, 6)
          box { <CalX + 0.2 + C * 0.5, CalY + 0.25 + R * 0.6, 8.48>, <CalX + 0.6 + C * 0.5, CalY + 0.7 + R * 0.6, 8.5>
            texture { pigment { #if (C = 6) rgb <0.95, 0.75, 0.75> #else rgb <0.84, 0.85, 0.89> #end } finish { diffuse 0.8 } } }
        #end
      #end
      sphere { <CalX + 1.95, CalY + 4.5, 8.4>, 0.16 texture { pigment { rgb <0.1, 0.3, 0.9> } finish { specular 0.8 roughness 0.005 } } }
      translate <-CalX, -CalY, 0> scale <0.82, 0.82, 1> translate <CalX, CalY, 0>
    }
    // a note pinned beside it
    box { <6.8, 2.4, 8.55>, <8.0, 4.4, 8.59> rotate z * 3 texture { pigment { rgb <0.70, 0.90, 1.0> } finish { diffuse 0.85 } } }
    sphere { <7.4, 4.3, 8.45>, 0.12 texture { pigment { rgb <0.9, 0.1, 0.1> } finish { specular 0.8 roughness 0.005 } } }
    translate y * -0.5
  }
  // pen holder with pens
  union {
    difference {
      cylinder { <0, 0, 0>, <0, 3.2, 0>, 1.0 }
      cylinder { <0, 0.2, 0>, <0, 3.4, 0>, 0.9 }
      texture { pigment { rgb <0.10, 0.30, 0.85> } finish { diffuse 0.7 specular 0.6 roughness 0.01 reflection 0.05 } }
    }
    cylinder { <-0.3, 0.2, 0.1>, <-0.9, 5.6, -0.2>, 0.13 texture { pigment { rgb <0.9, 0.1, 0.1> } finish { specular 0.6 } } }
    cylinder { <0.2, 0.2, -0.2>, <0.8, 5.3, -0.8>, 0.13 texture { pigment { rgb 0.1 } finish { specular 0.6 } } }
    cylinder { <0.1, 0.2, 0.3>, <0.2, 5.9, 0.9>, 0.13 texture { pigment { rgb <0.1, 0.6, 0.2> } finish { specular 0.6 } } }
    cylinder { <-0.2, 0.2, -0.3>, <-0.1, 5.0, -1.1>, 0.14 texture { pigment { rgb <1.0, 0.85, 0.1> } finish { specular 0.6 } } }
    scale 0.9
    translate <10.0, -BaseT, 1.2>
  }
  // coffee cup on a saucer, with sugar cubes
  union {
    cylinder { <0, 0, 0>, <0, 0.12, 0>, 2.0 }
    difference {
      merge {
        cylinder { <0, 0.12, 0>, <0, 2.4, 0>, 1.25 }
        torus { 0.6, 0.14 rotate x * 90 translate <1.35, 1.35, 0> }
      }
      cylinder { <0, 0.35, 0>, <0, 2.5, 0>, 1.13 }
    }
    cylinder { <0, 0.35, 0>, <0, 2.1, 0>, 1.131 texture { pigment { rgb <0.22, 0.11, 0.04> } finish { specular 0.7 roughness 0.004 reflection 0.1 } } }
    texture { pigment { rgb 0.96 } finish { diffuse 0.75 specular 0.7 roughness 0.008 reflection 0.05 } }
    scale 0.8
    translate <9.3, -BaseT, -2.6>
  }
  #declare Sugar = superellipsoid { <0.2, 0.2> scale 0.35 translate y * 0.35 texture { pigment { rgb 0.98 } normal { bumps 0.5 scale 0.04 } finish { diffuse 0.9 } } }
  object { Sugar rotate y * 20 translate <9.9, -BaseT + 0.12, -3.6> }
  object { Sugar rotate y * -15 translate <8.0, -BaseT, -4.6> }
  object { Sugar rotate y * 40 translate <8.8, -BaseT, -4.9> }
  transform { WorldToScreen }
}
