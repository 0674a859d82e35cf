// Layout 1: a pink cross-shaped board with 33 shallow dimples on a dark
// wooden desk; books, a pad of sticky notes with the handwritten web
// address, two push pins, a white telephone, a blue and an orange pencil.
#include "common.inc"
#include "layout1_geom.inc"
#include "layout1_pegs.inc"
#include "layout1_note.inc"

#declare DeskY = -0.35;

background { #if (Mask) rgb 0 #else rgb <0.05, 0.04, 0.03> #end }
KeyLight(rgb <1.0, 0.97, 0.92> * 1.15, 35, 40, 30, 3.0)
FillLight(CamLocation + CamSky * 30, rgb <0.13, 0.13, 0.13>)
FillLight(<-30, 25, -5>, rgb <0.16, 0.18, 0.24>)
FillLight(<30, 18, 30>, rgb <0.10, 0.09, 0.08>)

// ---------------------------------------------------------------- desk
#declare Tex_Desk = texture {
  pigment {
    wood
    turbulence 0.06
    octaves 4
    color_map {
      [0.00 rgb <0.23, 0.11, 0.05>]
      [0.35 rgb <0.30, 0.15, 0.07>]
      [0.65 rgb <0.19, 0.09, 0.04>]
      [1.00 rgb <0.26, 0.13, 0.06>]
    }
    scale <0.9, 0.9, 60>
    rotate y * 78
    translate <3, 0, 0>
  }
  finish { diffuse 0.75 specular 0.25 roughness 0.01 reflection 0.04 }
  normal { wood 0.08 scale <0.9, 0.9, 60> rotate y * 78 }
}
#if (!Mask)
box { <-60, DeskY - 2, -40>, <60, DeskY, 60> texture { Tex_Desk } }
#end

// ---------------------------------------------------------------- board
#declare BoardPink = rgb <0.93, 0.50, 0.62>;
#declare Tex_Board = texture {
  pigment { granite color_map { [0 BoardPink * 0.97] [1 BoardPink * 1.03] } scale 3 }
  finish { diffuse 0.8 specular 0.35 roughness 0.015 reflection 0.03 }
}
#declare Tex_Dimple = texture {
  pigment { BoardPink * 0.42 }
  finish { diffuse 0.8 specular 0.15 roughness 0.04 }
}
#declare Arm = 1.58;
#declare Reach = 3.58;
#declare Round = 0.12;
// outline of the cross, counter-clockwise, inset by D
#macro CrossArray(D)
  #local A = Arm - D;
  #local R = Reach - D;
  array[13] { <-A, -R>, <A, -R>, <A, -A>, <R, -A>, <R, A>, <A, A>, <A, R>, <-A, R>,
              <-A, A>, <-R, A>, <-R, -A>, <-A, -A>, <-A, -R> }
#end
#declare CrossOut = CrossArray(0);
#declare CrossIn = CrossArray(Round);
#macro CrossPrism(Pts, Y0, Y1)
  prism { linear_sweep linear_spline Y0, Y1, 13,
    #for (K, 0, 12) Pts[K] #end
  }
#end
#declare BoardShape = merge {
  CrossPrism(CrossOut, DeskY, -Round)
  CrossPrism(CrossIn, -Round, 0)
  #for (K, 0, 11)
    #local P0 = <CrossIn[K].u, -Round, CrossIn[K].v>;
    #local P1 = <CrossIn[K + 1].u, -Round, CrossIn[K + 1].v>;
    cylinder { P0, P1, Round }
    sphere { P0, Round }
  #end
}
difference {
  object { BoardShape }
  #for (I, 0, NCells - 1)
    // the hollow is a darker, matt pink: an empty hole reads as a hole
    sphere { Hole[I] + y * 0.265, 0.32 texture { Tex_Dimple } }
  #end
  texture { Tex_Board }
}
// a thin groove line around the playing field
#for (I, 0, NCells - 1)
  torus { 0.205, 0.012 translate Hole[I] + y * 0.001 pigment { BoardPink * 0.75 } finish { diffuse 0.8 } }
#end

// ---------------------------------------------------------------- pegs
#declare Tex_Red = texture {
  pigment { rgb <0.80, 0.03, 0.04> }
  finish { ambient 0 diffuse 0.65 specular 0.9 roughness 0.004 reflection { 0.06, 0.18 fresnel on } conserve_energy }
}
#declare Tex_Violet = texture {
  pigment { rgb <0.42, 0.46, 1.00> }
  finish { ambient 0 diffuse 0.65 specular 0.9 roughness 0.004 reflection { 0.06, 0.18 fresnel on } conserve_energy }
}
#for (I, 0, NCells - 1)
  #if (PegWanted(I))
    sphere {
      Hole[I] + y * (Peg_radius - Peg_sink), Peg_radius
      texture { #if (PegColour = 1) Tex_Red #else Tex_Violet #end }
      interior { ior 1.5 }
      no_reflection
      no_shadow
    }
    ContactShadow(Hole[I], y, Peg_radius * 0.9, 0.6, 0)
  #end
#end

// ---------------------------------------------------------------- books
#declare BookU = PadU;
#declare BookAway = PadAway;
#declare BookFront = PadBottom + PadV * PadH + PadAway * 0.3;
#macro Book(W, D, H, Col, Shift, Turn)
  // W along BookU, D away from the camera, H thick; front-left-bottom corner at the origin
  union {
    box { <0, 0, 0>, <W, H, D> pigment { Col } finish { diffuse 0.7 specular 0.15 roughness 0.05 } }
    box { <W * 0.995, H * 0.08, 0.04>, <W + 0.001, H * 0.92, D - 0.08> pigment { rgb <0.93, 0.90, 0.80> } finish { diffuse 0.8 } }
    box { <0.04, H * 0.08, -0.001>, <W - 0.08, H * 0.92, 0.02> pigment { rgb <0.93, 0.90, 0.80> } finish { diffuse 0.8 } }
    // band on the spine side
    box { <0.3, H * 0.25, D - 0.01>, <W - 0.3, H * 0.32, D + 0.002> pigment { rgb <0.85, 0.72, 0.30> } finish { specular 0.4 } }
    rotate y * Turn
    translate Shift
  }
#end
union {
  Book(8.6, 3.6, 0.85, rgb <0.12, 0.22, 0.45>, <-4.6, 0, 0.00>, 0)
  Book(8.0, 3.4, 0.75, rgb <0.55, 0.10, 0.10>, <-4.2, 0.85, 0.10>, -3)
  Book(7.4, 3.2, 0.62, rgb <0.15, 0.38, 0.22>, <-3.9, 1.60, 0.10>, 2)
  Book(6.8, 3.0, 0.55, rgb <0.80, 0.62, 0.25>, <-3.5, 2.22, 0.20>, -5)
  // local frame: x along BookU, z away from the camera
  matrix <BookU.x, 0, BookU.z,  0, 1, 0,  BookAway.x, 0, BookAway.z,  0, 0, 0>
  translate <BookFront.x, DeskY, BookFront.z>
}

// ---------------------------------------------------------------- note pad
#declare Tex_Paper = texture {
  pigment { rgb <1.00, 0.90, 0.28> }
  finish { diffuse 0.85 specular 0.05 roughness 0.1 }
}
#declare PadThick = 0.6;
#declare CurlY = 0.75;   // where the top sheet starts to curl, up the pad
#declare CurlR = 1.1;    // radius of the curl
#declare CurlA = 40;     // how far it curls, degrees
union {
  // the pad: a stack of sheets, the front face at z = 0 of the pad frame
  box { <-PadW / 2, 0, -PadThick>, <PadW / 2, PadH, -0.02>
        // the edges of the sheets: a fine stripe of shade between them
        texture { pigment { gradient z color_map { [0 rgb <0.62, 0.50, 0.10>] [0.2 rgb <1.0, 0.92, 0.42>] [0.8 rgb <1.0, 0.92, 0.42>] [1 rgb <0.62, 0.50, 0.10>] } scale 0.06 } finish { diffuse 0.8 } } }
  // the top sheet: flat where the address is written, its lower edge
  // curling away from the pad, so the stack shows beneath it
  box { <-PadW / 2, CurlY, -0.02>, <PadW / 2, PadH, 0> texture { Tex_Paper } }
  intersection {
    difference {
      cylinder { <-PadW / 2, CurlY, CurlR>, <PadW / 2, CurlY, CurlR>, CurlR + 0.02 }
      cylinder { <-PadW / 2 - 1, CurlY, CurlR>, <PadW / 2 + 1, CurlY, CurlR>, CurlR }
    }
    // the part of the roll below the flat sheet, on its back, CurlA degrees long
    plane { y, CurlY }
    plane { z, CurlR }
    plane { -y, -CurlY + CurlR * sin(radians(CurlA)) + 0.001 }
    texture { Tex_Paper }
  }
  matrix <PadU.x, PadU.y, PadU.z,  PadV.x, PadV.y, PadV.z,  PadN.x, PadN.y, PadN.z,  PadBottom.x, PadBottom.y, PadBottom.z>
}
// the handwriting, on the front of the top sheet
box {
  <0, 0, 0.0005>, <1, 1, 0.001>
  texture {
    pigment { image_map { png "note_text.png" once interpolate 2 } }
    finish { diffuse 0.8 }
  }
  transform { NoteTextTransform }
}

// ---------------------------------------------------------------- push pins
#macro PushPin(P, Col, Tilt, Turn)
  union {
    cylinder { <0, 0, 0>, <0, 0.32, 0>, 0.025 pigment { rgb 0.75 } finish { specular 0.9 roughness 0.002 reflection 0.4 metallic } }
    cone { <0, 0.30, 0>, 0.10, <0, 0.36, 0>, 0.17 }
    cylinder { <0, 0.36, 0>, <0, 0.40, 0>, 0.17 }
    cylinder { <0, 0.40, 0>, <0, 0.60, 0>, 0.10 }
    sphere { <0, 0.60, 0>, 0.13 scale <1, 0.6, 1> translate y * 0.24 }
    texture { pigment { Col } finish { specular 0.8 roughness 0.005 reflection 0.08 } }
    rotate z * Tilt
    rotate y * Turn
    translate P
  }
#end
object { PushPin(<0, 0.27, 0>, rgb <0.1, 0.55, 0.15>, 90, 30) scale 1.6 translate <-2.35, DeskY, 6.25> }
object { PushPin(<0, 0, 0>, rgb <0.90, 0.15, 0.12>, 0, 0) scale 1.6 translate <-1.30, DeskY, 7.30> }

// ---------------------------------------------------------------- pencils
#macro Pencil(A, B, Col)
  #local L = vlength(B - A);
  #local Dir = (B - A) / L;
  union {
    // hexagonal body along +x, lying on the desk
    intersection {
      #for (K, 0, 5)
        plane { y, 0.14 rotate x * (K * 60) }
      #end
      plane { x, L - 0.75 }
      plane { -x, 0 }
      pigment { Col }
      finish { diffuse 0.7 specular 0.5 roughness 0.01 }
    }
    // sharpened wood and graphite
    cone { <L - 0.75, 0, 0>, 0.14, <L - 0.12, 0, 0>, 0.035 pigment { rgb <0.86, 0.70, 0.50> } finish { diffuse 0.8 } }
    cone { <L - 0.12, 0, 0>, 0.035, <L, 0, 0>, 0.004 pigment { rgb 0.15 } finish { specular 0.6 } }
    // metal ferrule and eraser
    cylinder { <-0.35, 0, 0>, <0, 0, 0>, 0.15 pigment { rgb <0.75, 0.72, 0.60> } finish { specular 0.8 roughness 0.005 reflection 0.2 metallic } }
    cylinder { <-0.60, 0, 0>, <-0.35, 0, 0>, 0.14 pigment { rgb <0.95, 0.55, 0.60> } finish { diffuse 0.8 } }
    rotate y * degrees(atan2(-Dir.z, Dir.x))
    translate A + y * 0.14
  }
#end
Pencil(<-3.4, DeskY, -3.0>, <-0.9, DeskY, -5.0>, rgb <0.10, 0.25, 0.75>)
Pencil(<4.4, DeskY, -2.0>, <5.9, DeskY, 1.5>, rgb <0.98, 0.48, 0.05>)

// ---------------------------------------------------------------- telephone
#declare Tex_White = texture {
  pigment { rgb <0.92, 0.92, 0.90> }
  finish { diffuse 0.75 specular 0.5 roughness 0.01 reflection 0.03 }
}
#declare PhoneBase = union {
  // body: a wedge, higher at the back
  intersection {
    box { <-3.0, 0, -2.6>, <3.0, 2.4, 2.6> }
    plane { y, 0 rotate x * -16 translate y * 1.6 }
  }
  // cradle for the handset
  box { <-2.6, 1.4, 1.2>, <-1.6, 2.35, 2.2> }
  box { < 1.6, 1.4, 1.2>, < 2.6, 2.35, 2.2> }
  texture { Tex_White }
}
#declare Keys = union {
  #for (R, 0, 3)
    #for (C, 0, 2)
      box { <-0.22, 0, -0.17>, <0.22, 0.10, 0.17>
            translate <(C - 1) * 0.62, 0, -0.4 - R * 0.5> }
    #end
  #end
  texture { pigment { rgb <0.80, 0.80, 0.82> } finish { specular 0.4 } }
}
#declare Handset = union {
  cylinder { <-2.2, 0, 0>, <2.2, 0, 0>, 0.42 scale <1, 0.8, 1> }
  sphere { <-2.4, 0, 0>, 0.75 scale <1, 0.65, 0.9> translate x * -0.2 }
  sphere { < 2.4, 0, 0>, 0.75 scale <1, 0.65, 0.9> translate x * 0.2 }
  texture { Tex_White }
}
#macro CoilCord(A, B, Turns, R)
  #local N = Turns * 16;
  #local Dir = vnormalize(B - A);
  #local Side = vnormalize(vcross(Dir, y));
  #local Up2 = vcross(Side, Dir);
  sphere_sweep {
    linear_spline N + 1,
    #for (K, 0, N)
      #local T = K / N;
      #local Sag = -sin(T * pi) * 0.9;
      A + (B - A) * T + y * Sag + (Side * cos(T * Turns * 2 * pi) + Up2 * sin(T * Turns * 2 * pi)) * R, 0.05
    #end
    texture { Tex_White }
  }
#end
union {
  object { PhoneBase }
  object { Keys translate <0, 1.6, 0> rotate x * -16 translate <0, 0.3, 0.6> }
  object { Handset translate <0, 2.75, 1.7> }
  CoilCord(<-3.4, 2.6, 1.7>, <-3.1, 0.25, -2.0>, 26, 0.2)
  scale 0.66
  rotate y * -35
  translate <-1.0, DeskY, 11.0>
}
